/*
 * Animates a card every frame and answers its triggers: the player's touch goes to HitCard, which
 * hides the picture, and the wrap zone shows it again at a new height.
 */
#include "games/Helicopter/Card.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Helicopter/Controller.h"

namespace Helicopter {

eng::SpriteRenderer* Card::face() const { return getInChildren<eng::SpriteRenderer>(true); }

bool Card::shown() const {
  const eng::SpriteRenderer* sr = face();
  return sr && sr->enabled();
}

void Card::update() {
  const float t = static_cast<float>(eng::time().time());
  // The absolute sine stays within 0 to 1; at 0.5 the default range gives 0.92 + 0.5 * 0.13 =
  // 0.985.
  const float s = scaleRange.x + std::abs(std::sin(t * scaleSpeed)) * (scaleRange.y - scaleRange.x);
  // The picture breathes; the collider on the card itself keeps its size.
  if (eng::SpriteRenderer* sr = face()) sr->transform().setLocalScale(eng::Vec3{s, s, 1});
  const eng::Vec3 at = transform().localPosition();
  transform().setLocalPosition(eng::Vec3{at.x, initialY + std::sin(t * bonceSpeed) * bounce, 0});
}

void Card::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c) return;
  eng::SpriteRenderer* sr = face();
  if (other.object().compareTag("Player")) {
    // HitCard hides only the picture, so without this check a collected card could count again.
    if (shown()) c->HitCard(*this);
  } else if (other.object().compareTag("Respawn") && sr) {
    if (c->victory) {
      sr->setEnabled(false);
    } else {
      // This moves the centre of the bob; the next update() places the card there.
      initialY = eng::random().range(rangePosY.x, rangePosY.y);
      sr->setEnabled(true);
    }
  }
}

}  // namespace Helicopter
