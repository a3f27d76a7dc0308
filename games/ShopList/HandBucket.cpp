/*
 * Shows a bucket picture during the hand's demonstration: Carry chooses the sprite without showing
 * it, and animation events then switch it on and off.
 */
#include "games/ShopList/HandBucket.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace ShopList {

void HandBucket::Carry(const std::string& sprite) {
  if (eng::SpriteRenderer* sr = picture.get()) sr->sprite = sprite;
}

void HandBucket::Hide() {
  if (eng::SpriteRenderer* sr = picture.get()) sr->object().setActive(false);
}

bool HandBucket::carrying() const {
  const eng::SpriteRenderer* sr = picture.get();
  return sr && sr->object().activeSelf();
}

// "Hold" shows the bucket only if a sprite was set; names other than these three leave it as it
// is.
void HandBucket::onAnimationEvent(const eng::AnimationEvent& event) {
  eng::SpriteRenderer* sr = picture.get();
  if (!sr) return;
  if (event.name == "Hold") sr->object().setActive(!sr->sprite.empty());
  else if (event.name == "Release" || event.name == "Click") sr->object().setActive(false);
}

}  // namespace ShopList
