#pragma once
// The tidy-up game played as a child would, through the pointer only: press play on the
// transition, drag each toy from the floor onto its outline (the bucket toys over the bucket),
// then take the broom and sweep the floor row by row until it is clean; at the end press
// continue. Run alone (--scene "TidyUp&Clean" --autoplay) it reports to game::BotRun; in the
// story the story driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace TidyUp {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds a toy's drag takes.
  float dragSeconds = 0.5f;
  /// How fast the broom goes across the floor, in world units a second.
  float sweepSpeed = 7;
  /// Toys let go on the floor before the first one is put away (a child who tries first).
  int missesLeft = 0;
  int toysPutAway = 0;
  int sweeps = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine PutToysAway();
  eng::Routine Sweep();
  /// Moves the finger holding the broom from `at` to `to` at the sweeping speed; `at` follows.
  eng::Routine MoveBroom(eng::Vec2& at, eng::Vec2 to);
  eng::Routine PressContinue();
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace TidyUp
