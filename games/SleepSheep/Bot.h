#pragma once
// The sleepy sheep played as a child would, through the pointer only: press play on the
// transition screen, then tap the sky as each sheep comes up to the fence, when its nose is
// where a jump carries it clear; after a bump press the lose panel's button; at the end press
// continue. The demo of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace SleepSheep {

class Controller;
class Sheep;

class Bot : public eng::Component {
 public:
  /// Game seconds the whole game may take before the bot gives up.
  float gameTimeout = 200.f;
  /// Jumps the bot lets go by on purpose, as a child who is looking elsewhere (tests of the retry).
  int missesLeft = 0;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int taps = 0, retries = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine JumpTheSheep();
  eng::Routine PressContinue();
  void finish(bool won, const char* why);
  Sheep* sheep() const;
};

}  // namespace SleepSheep
