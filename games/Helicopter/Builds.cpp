/*
 * Gives a building a new sprite when it enters a "Respawn" trigger, then ignores further entries
 * until a routine clears the flag.
 */
#include "games/Helicopter/Builds.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

void Builds::onTriggerEnter(eng::Collider2D& other) {
  // GetBuild also counts the building, so a repeat entry would count one pass twice.
  if (!other.object().compareTag("Respawn") || hasChange) return;
  Controller* c = controller.get();
  if (!c) return;
  if (auto* sr = get<eng::SpriteRenderer>()) sr->sprite = c->GetBuild();
  hasChange = true;
  startRoutine(ResetCollider());
}

eng::Routine Builds::ResetCollider() {
  co_await eng::waitSeconds(2);
  hasChange = false;
}

}  // namespace Helicopter
