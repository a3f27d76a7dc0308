#include "games/Labyrinth/EndLabyrinth.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "games/Labyrinth/Controller.h"

namespace Labyrinth {

void EndLabyrinth::onTriggerEnter(eng::Collider2D& other) {
  if (!other.object().compareTag("Player") || !controller) return;
  controller->FinishLab();
}

}  // namespace Labyrinth
