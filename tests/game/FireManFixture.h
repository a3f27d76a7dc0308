#pragma once
// The real firefighter scene at build index 18 of a headless game with the real first scene, its
// content read from the shipped file (or handed in by a test), recorders on the star bursts and
// the looped sounds, and a finger that presses, holds and lets go where a child's would.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "games/FireMan/Controller.h"
#include "games/FireMan/FireManScene.h"
#include "games/FireMan/OnFire.h"
#include "games/FireMan/StreetFile.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class FireMan : public GameCore {
 protected:
  FireMan() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    seams::sound().PlaySound = [this](const SoundClip& clip, bool looped, int channel, int, int type) {
      callLog.push_back("play:" + clip.name + (looped ? ":looped" : "") + ":channel" + std::to_string(channel) + ":type" +
                        std::to_string(type));
      return eng::Ref<ManagerSoundSource>{};
    };
    buildList().set(18, "FireMan", [this](eng::Scene&) { ::FireMan::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Status = ::FireMan::LeakStatus;
  using Spot = ::FireMan::OnFire;

  /// Starts the game, loads the firefighter and, when asked, presses play.
  ::FireMan::Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(17);
    frames(2);
    ::FireMan::Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    return c;
  }
  ::FireMan::Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("FireMan") : nullptr;
    return go ? go->get<::FireMan::Controller>() : nullptr;
  }
  Spot& spot(std::size_t i) const { return *controller()->fireSpots.at(i)->get<Spot>(); }
  std::vector<std::size_t> showing(Status status) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < controller()->fireSpots.size(); ++i)
      if (spot(i).state == status) out.push_back(i);
    return out;
  }
  /// Runs frames until some spot burns; its index, or -1.
  int waitForFire(int limit = 60 * 20) {
    framesUntil([&] { return !showing(Status::LEAK).empty(); }, limit);
    const auto fires = showing(Status::LEAK);
    return fires.empty() ? -1 : static_cast<int>(fires.front());
  }
  /// The middle of the spot's fire as drawn now, on the screen.
  eng::Vec2 onFire(std::size_t i) const { return eng::Camera::main()->worldToScreen(spot(i).holder()->transform().position().xy()); }
  /// A finger goes down on the spot's fire (or where it would be) and stays.
  void pressOn(std::size_t i) {
    finger_ = onFire(i);
    engine->input().press(finger_);
    frames(1);
  }
  void letGo() {
    engine->input().release(finger_);
    frames(1);
  }
  /// Holds the water on the spot until its fire is out; the seconds it took, or -1.
  double sprayOut(std::size_t i, int limit = 60 * 8) {
    const double from = engine->time().time();
    pressOn(i);
    const bool out = framesUntil([&] { return spot(i).state != Status::LEAK; }, limit);
    const double took = engine->time().time() - from;
    letGo();
    return out ? took : -1;
  }
  std::string braxPlays() const { return controller()->brax->state().current(0); }

  ::FireMan::StreetFile content = ::FireMan::loadStreets();
  std::vector<eng::Vec3> starsAt;

 private:
  eng::Vec2 finger_;
};

}  // namespace test
