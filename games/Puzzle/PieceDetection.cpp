/*
 * Forwards pointer enter and exit on a slot to the controller, if there is one.
 */
#include "games/Puzzle/PieceDetection.h"

#include "games/Puzzle/Controller.h"

namespace Puzzle {

void PieceDetection::onPointerEnter(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->MouseOverPlace(id);
}

void PieceDetection::onPointerExit(const eng::PointerEventData&) {
  // Only the slot last reported may clear it, so a late exit cannot wipe out a neighbour already
  // entered.
  if (Controller* c = controller.get(); c && c->lastPieceOver == id) c->MouseOverPlace(-1);
}

}  // namespace Puzzle
