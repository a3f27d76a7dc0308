#pragma once
// The colour-mixing game played as a child would, through the pointer only: press play on the
// transition; then for each colour on the card find two buckets that make it, drag a cup from
// the first into the pot, wait for the buckets to open again, drag one from the second, wait
// for the blend and press the check button; at the end press continue. Run alone
// (--scene ColorCreator --autoplay) it reports to game::BotRun; in the story the story driver
// presses play and continue and the bot only plays.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace ColorCreator {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds a drag from a bucket to the pot takes, and a wait before the bot gives up.
  float dragSeconds = 0.5f;
  float patience = 20.f;
  int pours = 0;
  int mixes = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine MakeColour();
  eng::Routine Pour(int id);
  eng::Routine Drag(eng::Vec2 from, eng::Vec2 to);
  eng::Routine WaitFor(bool (*ready)(const Controller&), const char* what);
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace ColorCreator
