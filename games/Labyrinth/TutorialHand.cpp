#include "games/Labyrinth/TutorialHand.h"

#include "core/seams/NotWired.h"

namespace Labyrinth {

HandSeam::HandSeam()
    : HoldAndTrace([](eng::Object&, const std::vector<HandPoint>&, float, float) {
        seams::notWired("Hand.HoldAndTrace (the maze's tutorial hand does not show the way)");
      }) {}

HandSeam& handSeam() {
  static HandSeam s;
  return s;
}

}  // namespace Labyrinth
