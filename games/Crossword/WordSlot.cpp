/*
 * Forwards a click to the shared controller by index, doing nothing without one.
 */
#include "games/Crossword/WordSlot.h"

#include "games/Crossword/Controller.h"

namespace Crossword {

void WordSlot::onPointerClick(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->SaySymbol(index);
}

}  // namespace Crossword
