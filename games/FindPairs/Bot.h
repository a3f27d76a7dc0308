#pragma once
// The memory cards played as a child would, through the pointer only: press play on the
// transition; then on each table turn a card, wait for it to show, and turn its partner; once a
// game turn two cards that differ first and wait for them to turn back; at the end press
// continue. The bot knows where each picture lies (it plays as a child who remembers every card).
// Run alone (--scene Memory --autoplay) it reports to game::BotRun; in the story the story
// driver presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace FindPairs {

class Card;
class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds the bot waits for the table before it gives up.
  float patience = 20.f;
  int pairs = 0;
  int wrongPairs = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine Attempt();
  eng::Routine TurnUp(eng::Ref<Card> card);
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace FindPairs
