/*
 * Passes a click on to the controller, if there still is one.
 */
#include "games/_template/Target.h"

#include "games/_template/Controller.h"

namespace GameTemplate {

void Target::onPointerClick(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->Found();
}

}  // namespace GameTemplate
