#pragma once
// The coordinates game played through the pointer, as a child would: press play on the
// transition, listen to the pad's coordinate, tap that cell, again until the town is found,
// then press continue on the pop-up. Run alone (--scene BattleshipsWorld --autoplay) it reports
// to game::BotRun; in the story the story driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace BattleshipsWorld {

class ControllerWorld;

class Bot : public eng::Component {
 public:
  eng::Ref<ControllerWorld> controller;
  bool runsTheScene = true;
  int taps = 0;

  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  void finish(bool won, const char* why);
};

}  // namespace BattleshipsWorld
