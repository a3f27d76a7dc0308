/*
 * Passes a press on as this button's palette index; without a controller nothing happens.
 */
#include "games/Areas/PaletteButton.h"

#include "games/Areas/Controller.h"

namespace Areas {

void PaletteButton::onPointerDown(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->SelectColor(index);
}

}  // namespace Areas
