#pragma once
// The rotation puzzle played as a child would, through the pointer only: press play on the
// transition, then look at each piece and tap the turned ones until they stand upright, wait
// for the next picture, and at the end press continue. Run alone (--scene Rotation --autoplay)
// it reports to game::BotRun; in the story the story driver presses play and continue and the
// bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace MatchRotation {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds before the bot gives up waiting for a picture.
  float pictureTimeout = 30.f;
  int taps = 0;
  int pictures = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine SolvePicture();
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace MatchRotation
