#pragma once
// The arrows game played as a child would, through the pointer only: press play on the
// transition, then for each map find the way, drag one arrow after the other from the cross of
// arrows onto the slots, press go and watch the truck to the shop; at the end press continue.
// The demo of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Directions {

class Controller;

class Bot : public eng::Component {
 public:
  /// Frames a drag from the cross of arrows to the slots takes.
  int dragFrames = 12;
  /// Game seconds a map may take before the bot gives up.
  float mapTimeout = 40.f;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int mapsDelivered = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays the maps.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine PlayMap();
  void finish(bool won, const char* why);
};

}  // namespace Directions
