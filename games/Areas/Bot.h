#pragma once
// The area-painting game played as a child would, through the pointer only: press play on the
// transition, then for every area of the picture put a finger on its paint (when another is
// chosen) and on the area's hint spot, press the check button and wait for the next picture;
// at the end press continue. Run alone (--scene Areas --autoplay) it reports to game::BotRun;
// in the story the story driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Areas {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds before the bot gives up waiting for a picture.
  float pictureTimeout = 30.f;
  int areasPainted = 0;
  int pictures = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine PaintPicture();
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace Areas
