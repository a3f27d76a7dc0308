/*
 * Passes a press and a click on a palette arrow to the shared draggingArrow and the controller.
 */
#include "games/Directions/ArrowsStart.h"

#include "games/Directions/ArrowDrag.h"
#include "games/Directions/Controller.h"
#include "games/Directions/DirectionSections.h"

namespace Directions {

void ArrowsStart::onPointerDown(const eng::PointerEventData&) {
  if (ArrowDrag* d = DirectionSections::draggingArrow.get()) d->StartDrag(type);
}

void ArrowsStart::onPointerClick(const eng::PointerEventData&) {
  Controller* c = controller.get();
  if (c) c->AddDirectionArrow();
  // EndDrag can reset the carried type to NoneArrow, so it comes after the placement.
  if (ArrowDrag* d = DirectionSections::draggingArrow.get()) d->EndDrag();
}

}  // namespace Directions
