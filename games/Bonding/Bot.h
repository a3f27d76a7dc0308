#pragma once
// The matching game played as a child would, through the pointer only: press play on the
// transition, then on each board put a finger on every left picture in turn and drag its
// cable over to its partner, waiting for the shutter between boards; at the end press
// continue. Run alone (--scene Bonding --autoplay) it reports to game::BotRun; in the story
// the story driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Bonding {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds a drag from a picture to its partner takes, and a board before the bot gives up.
  float dragSeconds = 0.5f;
  float boardTimeout = 60.f;
  int connections = 0;
  int boards = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine PlayBoard();
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace Bonding
