#pragma once
// The real arrows scene at build index 8 (gameID 7) of a headless game with the real first
// scene, and a finger that drags arrows, taps and presses go as a child does.
#include <string>
#include <vector>

#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/ArrowsStart.h"
#include "games/Directions/Controller.h"
#include "games/Directions/DirectionSections.h"
#include "games/Directions/DirectionsScene.h"
#include "games/Directions/FinishMap.h"
#include "games/Directions/MapFile.h"
#include "games/Directions/MapSolver.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Directions : public GameCore {
 protected:
  using ArrowType = ::Directions::ArrowType;

  Directions() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(8, "Directions", [this](eng::Scene&) { ::Directions::buildGame(maps); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  /// Starts the game, loads the arrows scene and, when asked, presses play.
  ::Directions::Controller* openGame(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(7);
    frames(2);
    ::Directions::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  ::Directions::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Directions") : nullptr;
    return go ? go->get<::Directions::Controller>() : nullptr;
  }
  eng::Object* find(const std::string& path) const { return engine->scenes().active()->find(path); }
  static eng::Vec2 screenOf(const eng::Object& o) { return eng::Camera::main()->worldToScreen(o.transform().position().xy()); }
  eng::Vec2 paletteAt(ArrowType t) const {
    eng::Object* board = find("Palette");
    for (std::size_t i = 0; i < board->childCount(); ++i)
      if (board->child(i)->get<::Directions::ArrowsStart>()->type == t) return screenOf(*board->child(i));
    return {};
  }
  eng::Vec2 slotAt(int i) const { return screenOf(*find("Slots/Slot " + std::to_string(i))); }
  eng::Vec2 cellAt(const ::Directions::Controller& c, int cell) const { return screenOf(*c.currCells[static_cast<std::size_t>(cell)]); }
  /// A finger pressed at `from`, moved there in a few steps and lifted.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    engine->input().press(from);
    frames(1);
    for (int i = 1; i <= 6; ++i) {
      engine->input().move(eng::Vec2::lerp(from, to, static_cast<float>(i) / 6.f));
      frames(1);
    }
    engine->input().release(to);
    frames(2);
  }
  void tap(eng::Vec2 at) {
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(2);
  }
  /// Taps each arrow on its palette button, as a child who found out that a tap places it.
  void tapArrows(std::initializer_list<ArrowType> arrows) {
    for (ArrowType a : arrows) tap(paletteAt(a));
  }
  void tapArrows(const std::vector<ArrowType>& arrows) {
    for (ArrowType a : arrows) tap(paletteAt(a));
  }
  /// Presses go and lets the truck drive until it stands still (or the next map is there).
  bool goAndWait(::Directions::Controller& c) {
    tap(screenOf(*c.checkButt));
    return framesUntil([&] { return !c.Busy() || c.gameFinished; }, 60 * 20);
  }
  std::vector<ArrowType> slots(const ::Directions::Controller& c) const {
    std::vector<ArrowType> out;
    for (int i = 0; i < c.maxDirections; ++i) out.push_back(c.SlotType(i));
    return out;
  }
  static eng::Vec2 truckAt(const ::Directions::Controller& c) { return c.player->transform().position().xy(); }
  static eng::Vec2 cellCentre(const ::Directions::Controller& c, int cell) {
    return c.currCells[static_cast<std::size_t>(cell)]->transform().position().xy();
  }
  /// Road pieces shown (those not on their way out).
  static int wayPieces(const ::Directions::Controller& c) {
    int n = 0;
    for (std::size_t i = 0; i < c.wayParent->childCount(); ++i) n += c.wayParent->child(i)->destroyPending() ? 0 : 1;
    return n;
  }

  std::vector<::Directions::MapEntry> maps = ::Directions::loadMaps();
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test
