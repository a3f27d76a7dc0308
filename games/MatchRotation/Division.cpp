#include "games/MatchRotation/Division.h"

#include "games/MatchRotation/Controller.h"

namespace MatchRotation {

void Division::setRefs(Controller& owner, int pieceIndex) {
  parent = owner;
  index = pieceIndex;
}

void Division::onPointerDown(const eng::PointerEventData&) {
  // The controller that made the piece; the game's one when none was set.
  if (Controller* c = parent ? parent.get() : controller.get()) c->rotateSingle(index);
}

}  // namespace MatchRotation
