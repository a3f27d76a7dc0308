#pragma once
// A floating button of the menus: a chapter button in "Menu" (isMenu) or a game button in
// "SubMenu". It circles a small ellipse around its place, plays its press and release states
// and, on a click, continues the chapter's story or starts one of its games.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Animator;
}
class SubMenuCreator;

class SubMenuButton : public eng::Component, public eng::PointerHandler {
 public:
  /// Menu buttons act on a click; false while a menu load is pending or the language panel is open.
  static inline bool canRaycast = true;
  /// The live sub-menu, set when it is created.
  static inline eng::Ref<SubMenuCreator> subMenuCreator;
  /// Seconds between a choice and its load.
  static constexpr float kLoadDelay = 0.5f;

  float speed = 1;
  float floatSpanX = 0.2f, floatSpanY = 0.2f;
  bool isMenu = true;
  std::string menuIntro;  ///< narration clip name (chapter buttons)
  eng::Vec2 rng{0, 6.2831853f};
  int buttonIndex = 0;
  eng::Vec2 randomRange;
  eng::Vec2 initialPos;
  eng::Ref<eng::Animator> anim;

  /// A chapter button's choice: its introduction, then its story or its sub-menu.
  void LoadSubMenu();
  eng::Routine LoadCurrentScene(int nextGame);

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;
  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void start() override;
  void update() override;

 private:
  eng::Routine LoadScene();
  void playState(const std::string& state);
};
