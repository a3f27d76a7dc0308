#pragma once
// The real battleships duel, loaded by name in a headless game with the real first scene,
// recorders on the sounds and rewards, and a finger that taps cells and drags boats.
#include <string>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/BattleshipsScene.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"
#include "games/TouchPoint.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Battleships : public GameCore {
 protected:
  Battleships() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    tuning.cellOffsetTime = 0;
    tuning.computerDelay = 0.1f;
    buildList().add("Battleships", [this](eng::Scene&) { ::Battleships::buildGame(tuning); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::Battleships::Controller;
  using Cell = ::Battleships::Cell;

  /// Starts the game, loads the duel and, when asked, presses play and waits for Keld's sea.
  Controller* open(bool play = true) {
    startGame();
    return load(play);
  }
  /// Loads the duel again (a new scene, a new draw of Keld's boats).
  Controller* load(bool play = true) {
    ManagerScenes::LoadScene("Battleships");
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    EXPECT_TRUE(waitForTurn(*c));
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Battleships") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  bool waitForTurn(const Controller& c) {
    return framesUntil([&c] { return c.playerTurn; }, 300);
  }
  /// Switches to a match and waits for the placing panel.
  bool startMatch(Controller& c) {
    tapObject(c.object().find("Canvas/ModeMatch"));
    return framesUntil([&c] { return c.placingShips && c.placementPanel->activeInHierarchy(); }, 300);
  }
  eng::Vec2 cellPoint(const Controller& c, bool playerBoard, int x, int y) const {
    return *game::touchPoint(c.CellAt(playerBoard, x, y)->object());
  }
  void tap(eng::Vec2 at) {
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(1);
  }
  void tapObject(const eng::Object* o) {
    ASSERT_NE(o, nullptr);
    std::optional<eng::Vec2> at = game::touchPoint(*o);
    ASSERT_TRUE(at);
    tap(*at);
  }
  void fire(const Controller& c, int x, int y) { tap(cellPoint(c, false, x, y)); }
  /// A finger pressed at `from`, moved to each point in turn over a few frames, and lifted.
  void drag(eng::Vec2 from, std::initializer_list<eng::Vec2> path) {
    engine->input().press(from);
    frames(1);
    eng::Vec2 p = from;
    for (eng::Vec2 q : path) {
      for (int s = 1; s <= 4; ++s) {
        engine->input().move(eng::Vec2::lerp(p, q, s / 4.f));
        frames(1);
      }
      p = q;
    }
    engine->input().release(p);
    frames(2);
  }
  /// The panel's entry of boats of a length.
  ::Battleships::PanelShip* entry(const Controller& c, int length) const {
    eng::Object* entries = c.placementParent.get();
    for (std::size_t i = 0; entries && i < entries->childCount(); ++i)
      if (auto* p = entries->child(i)->get<::Battleships::PanelShip>(); p && p->shipModel.size == length) return p;
    return nullptr;
  }
  eng::Vec2 entryPoint(const Controller& c, int length) const { return *game::touchPoint(entry(c, length)->object()); }
  /// Cells of a board holding a boat, and those that do not.
  std::vector<Cell*> cells(const Controller& c, bool playerBoard, bool withShip) const {
    std::vector<Cell*> out;
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x)
        if (Cell* cell = c.CellAt(playerBoard, x, y); cell && cell->hasShip == withShip) out.push_back(cell);
    return out;
  }
  std::string keld(const Controller& c) const { return c.keldAnim->state().current(0); }
  bool narrated(const std::string& clip) const { return count("narration:" + clip) > 0; }

  ::Battleships::Tuning tuning = ::Battleships::loadTuning();
};

}  // namespace test
