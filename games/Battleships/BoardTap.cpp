/*
 * Passes a tap on a sea to the shared controller, if one is alive; only Keld's sea needs the
 * point.
 */
#include "games/Battleships/BoardTap.h"

#include "games/Battleships/Controller.h"

namespace Battleships {

void BoardTap::onPointerClick(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!c) return;
  if (enemyBoard)
    c->CallbackEnemyDetection(e.screenPosition);
  else
    c->CallbackPlayerDetection();
}

}  // namespace Battleships
