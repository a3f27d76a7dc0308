/*
 * Passes the ball's arrival on to the controller, ignoring other colliders and a controller that
 * is gone.
 */
#include "games/Labyrinth/EndLabyrinth.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/Labyrinth/Controller.h"

namespace Labyrinth {

void EndLabyrinth::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!other.object().compareTag("Player") || !c) return;
  c->FinishLab();
}

}  // namespace Labyrinth
