#pragma once
// The helicopter flight played as a child would, through the pointer only: press play on the
// transition screen, then hold a finger on the screen while the helicopter is below the height
// it wants and lift it once it is above: a safe height over the windmills, or a card's height
// when a card floats ahead higher up. At the end press continue. The demo of --autoplay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Helicopter {

class Controller;

class Bot : public eng::Component {
 public:
  /// Above the tallest windmill's sails with room to spare.
  float safeHeight = 0.9f;
  /// The highest card worth climbing to (clear of the top of the sky).
  float highestCard = 2.3f;
  /// How far ahead of the helicopter the bot looks for cards, world units.
  float lookAhead = 6;
  /// Where the finger presses, in screen pixels from the bottom left.
  eng::Vec2 finger{900, 300};
  /// Game seconds the flight may take before the bot gives up.
  float gameTimeout = 240;
  /// Presses play and continue and reports the run through game::BotRun (a run of this scene
  /// alone); off in the story, where the story driver does both.
  bool runsTheScene = true;

  eng::Ref<Controller> controller;
  int presses = 0;

  /// Puts a bot on `host` (an object of the game's scene) that only plays.
  static void playInStory(eng::Object& host);

  /// The height the bot wants the helicopter at now.
  float TargetHeight() const;

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine Fly();
  eng::Routine PressContinue();
  void finish(bool won, const char* why);
  void Hold(bool down);

  bool holding_ = false;
};

}  // namespace Helicopter
