#include "games/_template/Target.h"

#include "games/_template/Controller.h"

namespace GameTemplate {

void Target::onPointerClick(const eng::PointerEventData&) {
  if (controller) controller->Found();
}

}  // namespace GameTemplate
