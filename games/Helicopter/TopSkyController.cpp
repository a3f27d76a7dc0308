#include "games/Helicopter/TopSkyController.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

// Only the helicopter counts: a card floating high must not slow the world.
void TopSkyController::onTriggerEnter(eng::Collider2D& other) {
  if (Controller* c = controller.get(); c && other.object().compareTag("Player")) c->HitSky();
}

void TopSkyController::onTriggerExit(eng::Collider2D& other) {
  if (Controller* c = controller.get(); c && other.object().compareTag("Player")) c->OutSky();
}

}  // namespace Helicopter
