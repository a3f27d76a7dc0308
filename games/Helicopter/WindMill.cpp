/*
 * Turns the sails, reports hits to the controller and, at each wrap, shows or hides the tower
 * together with its sails.
 */
#include "games/Helicopter/WindMill.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

bool WindMill::shown() const {
  const auto* sr = get<eng::SpriteRenderer>();
  return sr && sr->enabled() && object().activeInHierarchy();
}

void WindMill::update() {
  if (isHelix) transform().setLocalRotation(transform().localRotation() + turnSpeed * eng::time().deltaTime());
}

void WindMill::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c) return;
  if (other.object().compareTag("Player")) {
    // A hidden tower can still be touched, since only its sprite is switched off.
    if (shown()) c->HitObstacle();
    return;
  }
  if (isHelix || !other.object().compareTag("Respawn")) return;
  auto* sr = get<eng::SpriteRenderer>();
  eng::Object* sails = object().child(0);
  const bool show = !c->victory;
  if (sr) sr->setEnabled(show);
  if (sails) sails->setActive(show);
  // One factor for the whole windmill: the sails, being a child, scale with the tower.
  if (show) transform().setLocalScale(eng::random().range(sizeRange.x, sizeRange.y));
}

}  // namespace Helicopter
