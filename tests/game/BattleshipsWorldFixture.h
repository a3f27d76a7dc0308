#pragma once
// The real coordinates grid at build index 17 of a headless game with the real first scene,
// recorders on the sounds and rewards, and a finger that taps cells.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/BattleshipsWorld/BattleshipsWorldScene.h"
#include "games/BattleshipsWorld/Board.h"
#include "games/BattleshipsWorld/ControllerWorld.h"
#include "games/BattleshipsWorld/Panel.h"
#include "games/BattleshipsWorld/Placed.h"
#include "games/BattleshipsWorld/WorldFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class BattleshipsWorld : public GameCore {
 protected:
  BattleshipsWorld() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    buildList().set(17, "BattleshipsWorld", [this](eng::Scene&) { ::BattleshipsWorld::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::BattleshipsWorld::ControllerWorld;

  /// Starts the game, loads the grid and, when asked, presses play and waits for the first coordinate.
  Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(16);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    EXPECT_TRUE(waitForTown(*c));
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("BattleshipsWorld") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  /// Runs frames until the town is hidden and the pad asks for its first coordinate.
  bool waitForTown(const Controller& c) {
    return framesUntil([&] { return !c.playerBlocked && !c.settedPossitions.empty(); }, 180);
  }
  static eng::Vec2 screen(eng::Vec3 world) { return eng::Camera::main()->worldToScreen(world.xy()); }
  eng::Vec2 at(const Controller& c, int x, int y) const { return screen(c.firstBoard->GetCellPosition(x, y)); }
  /// A finger pressed on cell (x, y) and lifted on (ux, uy).
  void tap(const Controller& c, int x, int y, int ux, int uy) {
    engine->input().press(at(c, x, y));
    frames(1);
    if (ux != x || uy != y) {
      engine->input().move(at(c, ux, uy));
      frames(1);
    }
    engine->input().release(at(c, ux, uy));
    frames(1);
  }
  void tap(const Controller& c, int x, int y) { tap(c, x, y, x, y); }
  /// Taps the coordinate the pad asks for.
  void tapTarget(const Controller& c) { tap(c, c.p_x_0, c.p_y_0); }
  /// A cell with no building, away from the asked-for one.
  static std::pair<int, int> emptyCell(const Controller& c) {
    for (int y = 0; y < c.firstIds.rows; ++y)
      for (int x = 0; x < c.firstIds.columns; ++x)
        if (c.firstIds.at(y, x) == 0) return {x, y};
    return {-1, -1};
  }
  static std::string pad(const Controller& c) { return c.panelCoord ? c.panelCoord->text : "(none)"; }
  static std::string heli(const Controller& c) { return c.heliAnim->state().current(0); }
  static int shown(const Controller& c) {
    int n = 0;
    for (const auto& p : c.firstPlacements)
      if (p.script && p.script->Visible()) ++n;
    return n;
  }

  ::BattleshipsWorld::Content content = ::BattleshipsWorld::loadContent();
};

}  // namespace test
