#pragma once
// The real vehicle builder at build index 14 of a headless game with the real first scene, with
// recorders on the rewards' seam, and a finger that taps and drags as a child's. The content is
// the shipped one unless a test narrows it (`vehicles`).
#include <string>
#include <vector>

#include "components/Hand.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Build/BuildScene.h"
#include "games/Build/Controller.h"
#include "games/Build/DraggingPiece.h"
#include "games/Build/Piece.h"
#include "games/Build/Puzzle.h"
#include "games/Build/TopElements.h"
#include "games/Build/VehicleFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Build : public GameCore {
 protected:
  Build() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(14, "Build", [this](eng::Scene&) { ::Build::buildGame(vehicles); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::Build::Controller;

  /// Starts the game, loads the workshop and, when asked, presses play.
  Controller* openWorkshop(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(13);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Build") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  static eng::Vec2 at(const eng::Object& o) { return o.transform().position().xy(); }

  /// The parts still lying in the workshop, and the tools among them.
  static std::vector<eng::Object*> loose(const Controller& c, bool parts = true) {
    std::vector<eng::Object*> out;
    if (eng::Object* layout = c.currPieces.get())
      for (std::size_t i = 0; i < layout->childCount(); ++i)
        if (const auto* p = layout->child(i)->get<::Build::Piece>(); p && (p->id >= 0) == parts && !layout->child(i)->destroyPending())
          out.push_back(layout->child(i));
    return out;
  }
  static int idOf(const eng::Object& o) { return o.get<::Build::Piece>()->id; }
  static eng::Object& barPart(const Controller& c, int id) { return *c.panel->child(static_cast<std::size_t>(id)); }
  static bool barShows(const Controller& c, int id) {
    eng::Object& o = barPart(c, id);
    return o.activeInHierarchy() && o.get<eng::SpriteRenderer>()->enabled();
  }
  static ::Build::Puzzle& place(const Controller& c, int id) { return *c.places()[static_cast<std::size_t>(id)]; }
  static ::Build::DraggingPiece& dragged(const Controller& c) { return *c.draggingPiece->get<::Build::DraggingPiece>(); }
  /// The first two wheels of the vehicle on show, or -1.
  std::pair<int, int> wheels(const Controller& c) const {
    std::pair<int, int> w{-1, -1};
    if (c.vehicle() < 0) return w;
    const auto& parts = vehicles[static_cast<std::size_t>(c.vehicle())].parts;
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i].isWheel) (w.first < 0 ? w.first : w.second) = static_cast<int>(i);
    return w;
  }
  /// Builds the game of the vehicles that have two wheels or more only.
  void keepVehiclesWithTwoWheels() {
    std::erase_if(vehicles, [](const ::Build::VehicleData& v) {
      return std::count_if(v.parts.begin(), v.parts.end(), [](const auto& p) { return p.isWheel; }) < 2;
    });
  }
  /// A tap where a child's finger would touch.
  void tap(eng::Vec2 world) {
    engine->input().press(screen(world));
    frames(1);
    engine->input().release(screen(world));
    frames(1);
  }
  /// Taps every part lying in the workshop and waits for the last one to land in the icon.
  void collectAll(const Controller& c) {
    for (eng::Object* part : loose(c)) tap(at(*part));
    frames(60);
  }
  /// Presses at a world point and moves the finger to another in steps, still held (and holds
  /// it there a moment, so the places feel it).
  void pressAndMove(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
    engine->input().press(screen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().move(screen(eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      frames(1);
    }
    frames(3);
  }
  /// Lets go where the finger is and lets the release be judged.
  void letGo(eng::Vec2 to) {
    engine->input().release(screen(to));
    frames(1);
  }
  /// Drags bar part `id` to a world point and lets go there.
  void drag(const Controller& c, int id, eng::Vec2 to) {
    pressAndMove(at(barPart(c, id)), to);
    letGo(to);
  }
  /// Drags every part still on the bar onto its own place.
  void buildAll(const Controller& c) {
    for (int id = 0; id < c.totalPieces; ++id)
      if (barPart(c, id).activeInHierarchy() && !place(c, id).placed) drag(c, id, at(place(c, id).object()));
  }
  /// Plays the vehicle on show from its parts to the next one.
  void playVehicle(const Controller& c) {
    collectAll(c);
    buildAll(c);
    frames(100);
  }
  std::string keldPlays(const Controller& c) const { return c.keldAnim->state().current(0); }

  std::vector<::Build::VehicleData> vehicles = ::Build::loadVehicles();
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test
