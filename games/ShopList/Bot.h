#pragma once
// The paint shop played as a child would, through the pointer only: press play on the
// transition, then for each list drag from the shelf as many buckets of each line's paint as
// its number says into the cart, and press the check; at the end press continue. Run alone
// (--scene PaintShopping --autoplay) it reports to game::BotRun; in the story the story driver
// presses play and continue and the bot only plays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace ShopList {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  /// Presses play and continue and reports the run (a run of this scene alone).
  bool runsTheScene = true;
  /// Seconds a drag from the shelf to the cart takes.
  float dragSeconds = 0.4f;
  int bucketsDragged = 0;
  int lists = 0;

  /// Puts a story bot on `host`, an object of the game's scene (see games/Bots.cpp).
  static void playInStory(eng::Object& host);

 protected:
  void start() override;

 private:
  eng::Routine Play();
  eng::Routine PressPlay();
  eng::Routine FillList();
  void finish(bool won, const char* why);
  bool failed_ = false;
};

}  // namespace ShopList
