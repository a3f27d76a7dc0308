#include "games/MatchRotation/Division.h"

#include "games/MatchRotation/Controller.h"

namespace MatchRotation {

void Division::setRefs(Controller& owner, int pieceIndex) {
  parent = owner;
  index = pieceIndex;
}

void Division::onPointerDown(const eng::PointerEventData&) {
  if (Controller* c = parent.get()) c->rotateSingle(index);
}

}  // namespace MatchRotation
