/*
 * Keeps a boat's cells and hits, and passes the finger on to the controller's ShipMovement calls
 * while boats are being placed. The long Set also clears placed, so the controller raises that
 * flag after calling it, and lowers it again when the battle begins.
 */
#include "games/Battleships/Ship.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/Controller.h"

namespace Battleships {

void Ship::Set(eng::RectTransform& r, int cellX, int cellY, int length) {
  rect = r;
  x = cellX;
  y = cellY;
  size = length;
  horizontal = true;
  placed = false;
  hits = 0;
}

void Ship::Set(const std::string& sprite) {
  if (eng::Image* i = image.get()) i->sprite = sprite;
}

void Ship::SetPosition(int cellX, int cellY) {
  x = cellX;
  y = cellY;
}

bool Ship::Hit(bool enemyShip) {
  eng::log::info("Hit in {}", enemyShip ? "enemy ship" : "player ship.");
  ++hits;
  if (hits == size && enemyShip) eng::log::info("Full ship down");
  // True just on the hit that makes the count equal size: a boat of 3 answers false, false, true.
  return hits == size;
}

void Ship::onPointerDown(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!placed || !c || !c->placingShips) return;
  moving_ = true;
  c->ShipMovementDown(*this, e.screenPosition);
}

void Ship::onDrag(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (moving_ && c) c->ShipMovementDrag(*this, e.screenPosition);
}

void Ship::onPointerUp(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!moving_ || !c) return;
  moving_ = false;
  c->ShipMovementUp(*this, e.screenPosition);
}

}  // namespace Battleships
