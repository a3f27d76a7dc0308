#pragma once
// The real fire station scene at its build index (gameID 1) in a headless game with the real
// first scene, recorders on the seams, and a finger that presses the pipes.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/FireStation/Controller.h"
#include "games/FireStation/FireStationScene.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/Tube.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class FireStation : public GameCore {
 protected:
  FireStation() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(2, "FireStation", [this](eng::Scene&) { ::FireStation::buildGame(tangles); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::FireStation::Controller;

  /// Starts the game, loads the fire station and, when asked, presses play on the transition.
  Controller* openStation(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(1);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(2);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("FireStation") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  /// A finger's press and release on a pipe's number plate, as a child taps it.
  void tapPipe(const Controller& c, int pipe) {
    const eng::Vec3 at = c.PipeObject(pipe)->find("Plate")->transform().position();
    const eng::Vec2 screen = eng::Camera::main()->worldToScreen(at.xy());
    engine->input().press(screen);
    frames(1);
    engine->input().release(screen);
    frames(1);
  }
  static int wrongPipe(const Controller& c) { return c.ShownHose()->correct % 3 + 1; }
  static std::string shownName(const Controller& c) { return c.ShownHose() ? c.ShownHose()->name : std::string(); }
  static std::string braxPlays(const Controller& c) { return c.brax->state().current(0); }
  /// Frames until the next tangle can be chosen (or the game is over).
  bool untilChoosable(const Controller& c, int limit = 60 * 5) {
    return framesUntil([&] { return c.canSelect || c.gameFinished; }, limit);
  }
  /// Solves the tangle on show with a tap on its right pipe and waits for the next one.
  void solve(const Controller& c) {
    tapPipe(c, c.ShownHose()->correct);
    EXPECT_TRUE(untilChoosable(c));
  }

  std::vector<::FireStation::TangleSpec> tangles = ::FireStation::loadTangles();
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test
