#pragma once
// The racing quiz played as a child would, through the pointer only: press play on the
// transition screen, then for each sum look a moment, count, and tap the box with the right
// number; at the end press continue. The demo of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Racing {

class Controller;

class Bot : public eng::Component {
 public:
  /// Seconds a child takes to read a new sum and find its answer.
  float reactionSeconds = 1.1f;
  /// Game seconds the race may take before the bot gives up.
  float gameTimeout = 180.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int answersTapped = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine Race();
  eng::Routine PressContinue();
  void finish(bool won, const char* why);
};

}  // namespace Racing
