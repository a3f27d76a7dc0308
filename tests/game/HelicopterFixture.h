#pragma once
// The real helicopter flight at build index 20 of a headless game with the real first scene,
// its content read from the shipped file (or changed by a test), recorders on the star bursts,
// and a finger that holds and lifts anywhere on the screen as a child would.
#include <string>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/Helicopter/Card.h"
#include "games/Helicopter/Controller.h"
#include "games/Helicopter/FlightFile.h"
#include "games/Helicopter/HelicopterScene.h"
#include "games/Helicopter/Layout.h"
#include "games/Helicopter/WindMill.h"
#include "presentation/Parallax.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class Flight : public GameCore {
 protected:
  Flight() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
    };
    buildList().set(20, "Helicopter", [this](eng::Scene&) { ::Helicopter::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }
  ~Flight() override {
    // The scenery's shared statics, as the next game expects to find them.
    Parallax::isMoving = true;
    Parallax::speedScale = 1;
  }

 public:
  using Controller = ::Helicopter::Controller;

  /// Starts the game, loads the flight and, when asked, presses play and waits for the flight
  /// to start (the countdown over).
  Controller* open(bool fly = true) {
    startGame();
    ManagerScenes::LoadScene(19);
    frames(2);
    Controller* c = controller();
    if (!c || !fly) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    EXPECT_TRUE(framesUntil([c] { return c->flying(); }, 120)) << "the countdown never ended";
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("Helicopter Flight") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  eng::Object& heli() const { return *controller()->heliTrans; }
  eng::Vec2 heliAt() const { return heli().transform().position().xy(); }
  float heliSpeed() const { return controller()->heliRB->velocity().y; }
  /// Puts the helicopter at a world point, still.
  void placeHeli(eng::Vec2 at) {
    heli().transform().setPosition(eng::Vec3{at, 0});
    controller()->heliRB->setVelocity({});
  }
  /// A finger down on the middle of the screen, or lifted.
  void hold() { engine->input().press(kFinger); }
  void lift() { engine->input().release(kFinger); }
  static constexpr eng::Vec2 kFinger{760, 340};

  template <class T> std::vector<T*> all(const char* path) const {
    eng::Object* o = engine->scenes().active()->find(path);
    return o ? o->getAllInChildren<T>() : std::vector<T*>{};
  }
  /// The windmill (tower) that shows and stands nearest to the view's middle.
  ::Helicopter::WindMill* windmillInView() const {
    ::Helicopter::WindMill* best = nullptr;
    for (auto* w : all<::Helicopter::WindMill>("City(Clone)/Objects"))
      if (!w->isHelix && w->shown() &&
          (!best || std::abs(w->transform().position().x) < std::abs(best->transform().position().x)))
        best = w;
    return best;
  }
  ::Helicopter::Card* cardInView() const {
    for (auto* k : all<::Helicopter::Card>("City(Clone)/Props"))
      if (k->shown() && std::abs(k->transform().position().x) < 5) return k;
    return nullptr;
  }
  /// The world point of a windmill's sails' hub.
  static eng::Vec2 hubOf(const ::Helicopter::WindMill& w) { return w.object().child(0)->transform().position().xy(); }
  float poseRotation() const { return controller()->pose->transform().localRotation(); }
  std::string pilotPlays() const { return controller()->pilot->state().current(0); }

  ::Helicopter::FlightFile content = ::Helicopter::loadFlight();
};

}  // namespace test
