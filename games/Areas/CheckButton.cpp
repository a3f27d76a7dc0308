/*
 * Shrinks the button while it is held and passes a click to CheckColors on the shared controller,
 * which Controller::awake sets; without one, clicks do nothing.
 */
#include "games/Areas/CheckButton.h"

#include "engine/core/Object.h"
#include "games/Areas/Controller.h"

namespace Areas {

void CheckButton::onPointerDown(const eng::PointerEventData&) { transform().setLocalScale(pressedScale); }

void CheckButton::onPointerUp(const eng::PointerEventData&) { transform().setLocalScale(1.f); }

void CheckButton::onPointerClick(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->CheckColors();
}

}  // namespace Areas
