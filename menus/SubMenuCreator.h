#pragma once
// The chapter sub-menu: dresses its five game buttons for the chosen chapter (pictures,
// blockers, the chapter's variant of each button), starts its music and narration and shows
// the side menu's back button.
#include <array>
#include <string>

#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/SubMenuData.h"

namespace eng {
class SpriteRenderer;
}

class SubMenuCreator : public eng::Component {
 public:
  /// The chosen chapter, 0 to 3.
  static inline int index = 0;
  /// Position within the chapter of the scene being played; -1 after returning to a menu.
  static inline int buttonIndex = 0;
  static constexpr int kButtons = 5;

  std::array<eng::Ref<eng::SpriteRenderer>, kButtons> buttons;
  SoundClip backgroundSound;
  std::string narrationClip;
  std::array<SubMenuData, 4> subMenus;

  void SetButtons();
  /// Shows the chapter's variant (child 0 or 1) of game button i.
  void HardCodedAnim(int i);
  void ButtClick(int currIndex);
  void ButtUp(int currIndex);
  /// Which child the chapter's variant of a button position is: 0, 1, or -1 for none.
  static int VariantChild(int chapter, int position);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  /// The chapter's data, or null (logged) when `index` names no chapter.
  const SubMenuData* chapter() const;
};
