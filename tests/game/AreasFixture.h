#pragma once
// The real area-painting scene at build index 13 of a headless game with the real first scene,
// and a finger that taps as a child's: on a paint of the palette, on an area's spot, on the
// check button.
#include <string>
#include <vector>

#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Areas/AreasScene.h"
#include "games/Areas/Controller.h"
#include "games/Areas/Painter.h"
#include "games/Areas/PictureFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Areas : public GameCore {
 protected:
  static constexpr int kGameID = 12;

  Areas() {
    buildList().set(kGameID + 1, "Areas", [this](eng::Scene&) { ::Areas::buildGame(pictures); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  /// Starts the game, loads the scene and, when asked, presses play.
  ::Areas::Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(kGameID);
    frames(2);
    ::Areas::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::Areas::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Areas") : nullptr;
    return go ? go->get<::Areas::Controller>() : nullptr;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  /// A finger's press and release at a world point.
  void tap(eng::Vec2 world) {
    engine->input().press(screen(world));
    frames(1);
    engine->input().release(screen(world));
    frames(1);
  }
  void tapPaint(const ::Areas::Controller& c, int index) {
    tap(c.colorButtons[static_cast<std::size_t>(index)]->transform().position().xy());
  }
  void tapArea(const ::Areas::Painter& area) { tap(area.SpotWorld()); }
  void pressCheck(const ::Areas::Controller& c) { tap(c.check->transform().position().xy()); }
  /// Paints every area of the picture shown with its right colour, through the palette.
  void paintRight(const ::Areas::Controller& c) {
    for (std::size_t i = 0; i < c.areas().size(); ++i) {
      const int paint = c.areas()[i]->correctColor;
      if (c.selectedColor != paint) tapPaint(c, paint);
      tapArea(*c.areas()[i]);
    }
  }
  /// A palette colour that is not the area's right one.
  static int wrongPaint(const ::Areas::Painter& area) {
    return area.correctColor == 0 ? 1 : 0;
  }
  static eng::Color fillOf(const ::Areas::Painter& area) { return area.render->color; }
  static eng::Color colour(const ::Areas::Controller& c, int index) { return *c.colorOf(c.templateActive, index); }
  std::string suviPlays(const ::Areas::Controller& c) const { return c.suviAnim->get<eng::SkeletonAnimation>()->state().current(0); }
  /// Runs frames until the next picture is on the easel.
  bool waitForTheNextPicture(const ::Areas::Controller& c) {
    frames(1);
    return framesUntil([&c] { return !c.locked(); }, 60 * 4);
  }

  ::Areas::PictureSet pictures = ::Areas::loadPictures();
};

}  // namespace test
