#pragma once
// The real leak repair scene at build index 3 of a headless game with the real first scene, its
// content read from the shipped file (or handed in by a test), and a recorder on the star bursts.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "games/Topos/Controller.h"
#include "games/Topos/Leak.h"
#include "games/Topos/ToposScene.h"
#include "games/Topos/WallFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Topos : public GameCore {
 protected:
  Topos() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(3, "Topos", [this](eng::Scene&) { ::Topos::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Status = ::Topos::LeakStatus;

  /// Starts the game, loads the leak repair and, when asked, presses play.
  ::Topos::Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(2);
    frames(2);
    ::Topos::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    return c;
  }
  ::Topos::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Topos") : nullptr;
    return go ? go->get<::Topos::Controller>() : nullptr;
  }
  ::Topos::Leak& spot(std::size_t i) const { return *controller()->topoSpots.at(i)->get<::Topos::Leak>(); }
  /// The spots showing something now.
  std::vector<std::size_t> showing(Status status) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < controller()->topoSpots.size(); ++i)
      if (spot(i).state == status) out.push_back(i);
    return out;
  }
  /// Runs frames until some spot shows a leak; its index, or -1.
  int waitForLeak(int limit = 60 * 20) {
    framesUntil([&] { return !showing(Status::LEAK).empty(); }, limit);
    const auto leaks = showing(Status::LEAK);
    return leaks.empty() ? -1 : static_cast<int>(leaks.front());
  }
  /// A finger taps a spot where a child would: on the water over the crack.
  void tap(std::size_t i) {
    eng::Object& o = spot(i).object();
    const eng::Vec2 at = o.transform().position().xy() + o.get<eng::CircleCollider2D>()->offset();
    const eng::Vec2 screen = eng::Camera::main()->worldToScreen(at);
    engine->input().press(screen);
    frames(1);
    engine->input().release(screen);
    frames(1);
  }
  std::string keldPlays() const { return controller()->keld->state().current(0); }

  ::Topos::WallFile content = ::Topos::loadWalls();
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test
