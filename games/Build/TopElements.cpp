/*
 * A press by finger 0 starts the drag with the slot's id and rotation; CheckWheels follows only
 * when DragStart returns true.
 */
#include "games/Build/TopElements.h"

#include "engine/core/Object.h"
#include "games/Build/DraggingPiece.h"

namespace Build {

void TopElements::onPointerDown(const eng::PointerEventData& data) {
  DraggingPiece* d = draggingPiece.get();
  if (!d || data.finger != 0) return;
  if (!d->DragStart(id, transform().rotation())) return;
  d->CheckWheels(isWheel);
}

}  // namespace Build
