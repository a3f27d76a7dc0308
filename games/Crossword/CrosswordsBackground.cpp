/*
 * Forwards a pointer release over the background to the controller's lastGrid, the same call Grid
 * makes for a release.
 */
#include "games/Crossword/CrosswordsBackground.h"

#include "engine/core/Object.h"
#include "games/Crossword/Controller.h"

namespace Crossword {

void CrosswordsBackground::awake() { cc = getInParent<Controller>(); }

void CrosswordsBackground::onPointerUp(const eng::PointerEventData& e) {
  if (Controller* c = cc.get()) c->lastGrid(e);
}

}  // namespace Crossword
