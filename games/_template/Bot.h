#pragma once
// The template game played through the pointer, as a child would: press play on the
// transition, tap the target wherever it stands, press continue on the pop-up. Run alone
// (--scene NAME --autoplay) it reports to game::BotRun; in the story (--autoplay from the first
// scene) the story driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace GameTemplate {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  int taps = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  void finish(bool won, const char* why);
};

}  // namespace GameTemplate
