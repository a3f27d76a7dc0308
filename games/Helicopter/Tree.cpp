/*
 * Switches off the tree's sprite when it enters a "Respawn" trigger after victory is set; nothing
 * here switches it on again.
 */
#include "games/Helicopter/Tree.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

void Tree::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c || !c->victory || !other.object().compareTag("Respawn")) return;
  if (auto* sr = get<eng::SpriteRenderer>()) sr->setEnabled(false);
}

}  // namespace Helicopter
