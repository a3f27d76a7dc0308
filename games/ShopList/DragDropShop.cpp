#include "games/ShopList/DragDropShop.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ShopList/Controller.h"
#include "games/ShopList/ShoppingCart.h"

namespace ShopList {
namespace {
/// A finger that moved less than this between press and release tapped.
constexpr float kTapPixels = 20;
}  // namespace

void DragDropShop::onPointerDown(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || data.finger != 0) return;
  c->guide = true;
  eng::Object* d = c->dragging.get();
  if (c->win || c->gameFinished || c->transitionMode || !d || d->activeSelf()) return;
  isDragging = true;
  if (auto* sr = d->get<eng::SpriteRenderer>()) sr->sprite = bucketColor;
  d->transform().setLocalScale(eng::Vec3{1, 1, 1});
  // The bucket appears under the finger, not where the last one went (in the cart, where it
  // would land again at once).
  Follow(data.screenPosition);
  d->setActive(true);
}

void DragDropShop::update() {
  if (isDragging) Follow(eng::input().pointerPosition(0));
}

void DragDropShop::Follow(eng::Vec2 screen) {
  Controller* c = controller.get();
  eng::Object* d = c ? c->dragging.get() : nullptr;
  const eng::Camera* cam = eng::Camera::main();
  if (!d || !cam) return;
  d->transform().setPosition(eng::Vec3{cam->screenToWorld(screen), transform().position().z});
}

void DragDropShop::onPointerUp(const eng::PointerEventData& data) {
  if (!isDragging || data.finger != 0) return;
  isDragging = false;
  Controller* c = controller.get();
  eng::Object* d = c ? c->dragging.get() : nullptr;
  if (!d) return;
  Follow(data.screenPosition);
  // Let go over the cart, the bucket lands in it, even when the physics step has not yet seen
  // it there (a quick flick ends in the frame it arrives).
  ShoppingCart* cart = c->cart();
  const bool overCart = cart && (c->mouseOnCart || cart->Holds(d->transform().position().xy()));
  if (overCart && d->activeSelf()) cart->Take(*d);
  d->setActive(false);
  // Let go where it was taken, it was a tap: the bucket's paint is named. (The bucket that came
  // into the finger covers the shelf, so the press never ends as a click on the shelf itself.)
  if (!overCart && eng::Vec2::distance(data.pressScreenPosition, data.screenPosition) < kTapPixels) c->SayPaint(paint);
}

}  // namespace ShopList
