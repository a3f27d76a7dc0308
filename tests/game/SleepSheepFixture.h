#pragma once
// The real sleepy sheep scene at build index 10 of a headless game with the real first scene,
// its content read from the shipped file (or changed by a test), recorders on the sounds and
// the star bursts, and clip lengths a test can set (the lullaby is short unless a test says).
// A finger taps the sky to make the sheep jump, as a child would.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "games/SleepSheep/Controller.h"
#include "games/SleepSheep/MeadowFile.h"
#include "games/SleepSheep/NightSky.h"
#include "games/SleepSheep/Sheep.h"
#include "games/SleepSheep/SheepCourse.h"
#include "games/SleepSheep/SleepSheepScene.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class SleepSheep : public GameCore {
 protected:
  SleepSheep() {
    ::SleepSheep::Controller::lastMeadow = -1;  // each test starts as a fresh run of the game
    auto& s = seams::sound();
    s.Length = [this](const SoundClip& c) -> std::optional<float> {
      callLog.push_back("length:" + c.name);
      auto it = lengths.find(c.name);
      return it == lengths.end() ? std::nullopt : std::optional<float>(it->second);
    };
    auto& r = seams::rewards();
    r.StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    r.StandardStars = [this](int n) { callLog.push_back("standardStars:" + std::to_string(n)); };
    buildList().set(10, "SleepSheep", [this](eng::Scene&) { ::SleepSheep::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::SleepSheep::Controller;
  using Sheep = ::SleepSheep::Sheep;

  /// Starts the game, loads the sleepy sheep and, when asked, presses play.
  Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(9);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("SleepSheep") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  Sheep& sheep() const { return *engine->scenes().active()->find("Sheep")->get<Sheep>(); }
  float front() const { return sheep().transform().position().x + ::SleepSheep::course::kFront; }
  float speed() const { return sheep().rb->velocity().x; }
  std::string sheepPlays() const { return sheep().anim->state().current(0); }
  std::string suviPlays() const { return controller()->suvi->state().current(0); }
  bool losePanelShown() const { return controller()->sheepLose->activeSelf(); }

  /// A finger taps the night sky, away from every button.
  void tapSky() {
    const eng::Vec2 at = eng::Camera::main()->worldToScreen({-1.5f, 2.0f});
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(1);
  }
  /// A finger presses a user-interface control where a child would: its middle.
  void tapUi(eng::Object& o) {
    const eng::Vec2 at = o.get<eng::RectTransform>()->screenRect().center();
    engine->input().press(at);
    frames(1);
    engine->input().release(at);
    frames(1);
  }
  void pressKey(eng::Key k) {
    engine->input().pushKey(k, true);
    frames(1);
    engine->input().pushKey(k, false);
    frames(1);
  }
  /// Runs until the sheep runs (the first run sets off after the wait).
  bool waitForRun(int limit = 60 * 6) {
    return framesUntil([&] { return sheep().started && speed() > 0.5f; }, limit);
  }
  /// Runs until the sheep's nose is at `x`, on the ground.
  bool waitForFront(float x, int limit = 60 * 8) {
    return framesUntil([&] { return front() >= x; }, limit);
  }
  /// Waits for the best moment of this run and taps: the sheep clears the fence.
  bool jumpAtBest() {
    if (!framesUntil([&] { return speed() > 0.5f && !sheep().jumping; }, 60 * 8)) return false;
    const float force = speed() * ::SleepSheep::course::kMass / eng::Time::kFixedStep;
    if (!waitForFront(::SleepSheep::course::bestTakeOffFront(force, sheep().jumpForce))) return false;
    tapSky();
    return sheep().jumping;
  }
  /// Runs until the current run is over: the sheep is back at the start of the course.
  bool waitForNextRun(int limit = 60 * 8) {
    const int runs = sheep().runs;
    return framesUntil([&] { return sheep().runs > runs; }, limit);
  }

  ::SleepSheep::MeadowFile content = ::SleepSheep::loadMeadows();
  std::map<std::string, float> lengths = {{"Lullaby", 20.f}, {"Hush", 1.5f}};
};

}  // namespace test
