#pragma once
// The vehicle builder played as a child would, through the pointer only: press play on the
// transition, tap every part lying in the workshop, then drag each part from the bar onto its
// place on the frame (a wheel onto any wheel place), and at the end press continue. Run alone
// (--scene Build --autoplay) it reports to game::BotRun; in the story the story driver presses
// play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Build {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds a drag from the bar to a place takes, and a phase before the bot gives up.
  float dragSeconds = 0.45f;
  float phaseTimeout = 30.f;
  int taps = 0;
  int placed = 0;
  int vehicles = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine PlayVehicle();
  eng::Routine Collect();
  eng::Routine Assemble();
  eng::Routine WaitFor(bool (*ready)(const Controller&), const char* what);
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace Build
