#pragma once
// Letter tracing played as a child would, through the pointer only: press play on the
// transition screen, then for every letter press each stroke's first pointer and drag along
// the stroke to its end, at a careful child's speed; at the end press continue. The demo of
// --autoplay.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Tracing {

class Controller;

class Bot : public eng::Component {
 public:
  /// Finger speed along a stroke, world units a second.
  float unitsPerSecond = 3.5f;
  /// Game seconds one letter may take before the bot gives up.
  float letterTimeout = 60;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  /// The letters traced to their end, in order.
  std::vector<std::string> traced;

  /// Puts a bot on `host` (an object of the scene) that only traces: in the story the autoplay
  /// driver presses the transition's play and the pop-up's continue itself.
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine TraceLetter();
  bool PressContinue(Controller& c);
  void finish(bool won, const std::string& why);
};

}  // namespace Tracing
