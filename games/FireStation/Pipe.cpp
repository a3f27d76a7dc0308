/*
 * Passes a press on a pipe to the controller all pipes share; presses are ignored while no choice
 * is open, and the valve animation is optional.
 */
#include "games/FireStation/Pipe.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "games/FireStation/Controller.h"

namespace FireStation {

void Pipe::onPointerDown(const eng::PointerEventData&) {
  Controller* c = controller.get();
  if (!c || !c->canSelect) return;
  if (auto* valve = get<eng::SkeletonAnimation>()) valve->addAnimation(0, "animation", false, 0);
  c->SelectPipe(id);
  c->canSelect = false;
}

}  // namespace FireStation
