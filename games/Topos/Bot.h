#pragma once
// The leak repair played as a child would, through the pointer only: press play on the
// transition screen, then tap each leak a moment after it springs and leave the ducks alone; at
// the end press continue. The demo of --autoplay.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Topos {

class Controller;

class Bot : public eng::Component {
 public:
  /// Seconds a child takes to see a new leak and reach it.
  float reactionSeconds = 0.6f;
  /// Game seconds the whole game may take before the bot gives up.
  float gameTimeout = 150.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int leaksTapped = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine TapLeaks();
  eng::Routine PressContinue();
  void finish(bool won, const char* why);
  std::map<eng::Id, double> seenSince_;  // leaks by spot, and when each was first seen
};

}  // namespace Topos
