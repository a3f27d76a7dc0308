/*
 * Passes a click to the registered Controller, whose StartRoad decides whether to drive.
 */
#include "games/Directions/CheckRoad.h"

#include "games/Directions/Controller.h"

namespace Directions {

void CheckRoad::onPointerClick(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->StartRoad();
}

}  // namespace Directions
