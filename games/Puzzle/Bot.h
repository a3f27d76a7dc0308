#pragma once
// The gallery played through the pointer, as a child would: it taps the first open picture,
// chooses a difficulty, and pulls every piece out of the list and drops it on its slot, then
// waits for the cheering to bring the gallery back, once for each of `difficulties`. Run alone
// (--scene Puzzle --autoplay) it reports to game::BotRun; the story never comes here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace Puzzle {

class Controller;

class Bot : public eng::Component {
 public:
  eng::Ref<Controller> controller;
  std::vector<int> difficulties = {0, 1, 2};
  /// Presses and claims the run of this scene alone.
  bool runsTheScene = true;
  int boardsDone = 0;
  int piecesPlaced = 0;
  int wrongDrops = 0;

 protected:
  void start() override;

 private:
  eng::Routine Play();
  /// Holds the piece of a list entry until it comes out, carries it to `to` and lets go.
  eng::Routine Carry(eng::Vec2 from, eng::Vec2 to);
  void finish(bool won, const char* why);
};

}  // namespace Puzzle
