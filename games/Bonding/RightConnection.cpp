/*
 * Keeps the shared controller's rightIndex and rightPos in step with the first finger: entering a
 * picture sets both, leaving resets only the index to -1.
 */
#include "games/Bonding/RightConnection.h"

#include "engine/core/Object.h"
#include "games/Bonding/Controller.h"

namespace Bonding {

void RightConnection::onPointerEnter(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || data.finger != 0) return;  // the game follows the first finger only
  c->rightIndex = index;
  c->rightPos = transform().position();
}

void RightConnection::onPointerExit(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || data.finger != 0) return;
  c->rightIndex = -1;
}

}  // namespace Bonding
