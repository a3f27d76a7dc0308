/*
 * Counts the buckets dropped in the cart by paint. A dragged object entering the trigger goes to
 * Take, which gets a place from the controller, then counts the bucket by its picture and switches
 * it off.
 */
#include "games/ShopList/ShoppingCart.h"

#include <numeric>

#include "core/seams/Sound.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ShopList/Controller.h"

namespace ShopList {

void ShoppingCart::CleanBasket() { shopList.fill(0); }

int ShoppingCart::total() const { return std::accumulate(shopList.begin(), shopList.end(), 0); }

bool ShoppingCart::Holds(eng::Vec2 world) const {
  const auto* area = get<eng::Collider2D>();
  return area && area->overlapPoint(world);
}

bool ShoppingCart::Take(eng::Object& bucket) {
  Controller* c = controller.get();
  const auto* picture = bucket.get<eng::SpriteRenderer>();
  // Refusing an inactive bucket keeps one already taken from being counted twice.
  if (!c || !picture || !bucket.activeSelf() || c->gameFinished) return false;
  if (!c->PlaceItemOnCart()) return false;
  for (int i = 0; i < kPaints; ++i)
    if (c->items[static_cast<std::size_t>(i)] == picture->sprite) ++shopList[static_cast<std::size_t>(i)];
  seams::sound().PlayEffect(c->bucketPlacement);
  bucket.setActive(false);  // its trigger exit comes at once, from its collider going
  return true;
}

void ShoppingCart::onTriggerEnter(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (!c || !other.object().compareTag("Drag")) return;
  // Set before Take, because hiding the bucket there runs onTriggerExit, which clears the flag;
  // set afterwards, it would stay true with no bucket over the cart.
  c->mouseOnCart = true;
  Take(other.object());
}

void ShoppingCart::onTriggerExit(eng::Collider2D& other) {
  Controller* c = controller.get();
  if (c && other.object().compareTag("Drag")) c->mouseOnCart = false;
}

}  // namespace ShopList
