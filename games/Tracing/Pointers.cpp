#include "games/Tracing/Pointers.h"

#include "games/Tracing/Controller.h"

namespace Tracing {

// The dispatcher sends enter before down on a press; a pointer reached by the enter is
// deactivated at once, so the down that follows reaches nobody and nothing counts twice.
void Pointers::onPointerDown(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->NextPointer(true);
}

void Pointers::onPointerEnter(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->NextPointer(false);
}

}  // namespace Tracing
