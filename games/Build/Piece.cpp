/*
 * A press by finger 0 sets a tool wobbling or hands a part to the controller, unless the
 * controller's transitionMode, gameFinished or isBuilding is set.
 */
#include "games/Build/Piece.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Waits.h"
#include "games/Build/Controller.h"

namespace Build {

void Piece::onPointerDown(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || data.finger != 0 || c->transitionMode || c->gameFinished || c->isBuilding) return;
  if (id < 0) {
    if (!wobbling_) startRoutine(Wobble());
    c->NotAPart();
    return;
  }
  auto* box = get<eng::BoxCollider2D>();
  if (!box || !box->enabled()) return;
  box->setEnabled(false);  // on its way: it cannot be taken twice
  c->PickPiece(id, transform());
}

// The swing of up to 9 degrees shrinks to nothing over 0.45 seconds; wobbling_ keeps a second
// press from starting another and taking a tilted angle as rest.
eng::Routine Piece::Wobble() {
  wobbling_ = true;
  const float rest = transform().rotation();
  for (float t = 0; t < 0.45f;) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    transform().setRotation(rest + 9.f * std::sin(t * 28.f) * (1.f - t / 0.45f));
  }
  transform().setRotation(rest);
  wobbling_ = false;
}

}  // namespace Build
