#pragma once
// The car wash played as a child would, through the pointer only: press play on the transition
// screen; then for each step put a finger on the glowing tool's button, drag it onto the truck
// and rub it back and forth until the step is done, and let go; at the end press continue. The
// demo of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Tamagochi {

class Controller;

class Bot : public eng::Component {
 public:
  /// Finger speed over the truck, world units a second.
  float rubSpeed = 5.f;
  /// Game seconds one step may take before the bot gives up.
  float stepTimeout = 30.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int steps = 0;

  /// Puts a bot on `host` (an object of the car wash scene) that only washes.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine WashStep();
  eng::Routine MoveFinger(eng::Vec2 from, eng::Vec2 to, float seconds);
  void finish(bool won, const char* why);
};

}  // namespace Tamagochi
