/*
 * Turns taps on the truck into Toot calls; a refused tap leaves lastToot_ alone, so steady tapping
 * still toots.
 */
#include "games/Racing/Horn.h"

#include "engine/core/Engine.h"
#include "games/Racing/Controller.h"

namespace Racing {

void Horn::onPointerClick(const eng::PointerEventData&) {
  Controller* c = controller.get();
  if (!c || !c->answering()) return;
  const double now = eng::time().time();
  if (now - lastToot_ < 1) return;
  lastToot_ = now;
  ++toots;
  c->Toot();
}

}  // namespace Racing
