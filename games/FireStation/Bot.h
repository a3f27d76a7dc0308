#pragma once
// The fire station played as a child would, through the pointer only: press play on the
// transition screen; for each tangle find the nozzle, follow its hose back up to the pipe it
// leaves from and tap that pipe; once in a game it taps a wrong pipe first, as children do, and
// tries again after the error. At the end it presses continue. The demo of --autoplay.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace FireStation {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// The tangle (counted from 1) on which it first taps a wrong pipe; 0 never.
  int mistakeOn = 2;
  /// Game seconds one tangle may take before the bot gives up.
  float tangleTimeout = 30.f;
  int solved = 0, wrongTaps = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);
  /// The pipe whose tube ends at the nozzle of the tangle on show, read from the picture: the
  /// tube whose course ends where the outlet sprays. None when no tangle is on show.
  static std::optional<int> followHose(const Controller& c);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine TapPipe(int pipe);
  void finish(bool won, const char* why);
};

}  // namespace FireStation
