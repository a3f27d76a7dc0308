/*
 * Turns a press by finger 0 into a tool selection when the phases match, otherwise into a hint.
 */
#include "games/Tamagochi/ToolButton.h"

#include "games/Tamagochi/Controller.h"

namespace Tamagochi {

void ToolButton::onPointerDown(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!c || e.finger != 0) return;
  if (phase == c->nextPhase)
    c->SelectTool(phase);
  else
    c->HintTool();
}

}  // namespace Tamagochi
