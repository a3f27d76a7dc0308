#include "games/TidyUp/DynamicObjects.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/TidyUp/Controller.h"
#include "games/TidyUp/StaticObjects.h"

namespace TidyUp {

void DynamicObjects::awake() {
  sprite_ = object().get<eng::SpriteRenderer>();
  collider_ = object().get<eng::Collider2D>();
  animator_ = object().get<eng::Animator>();
}

void DynamicObjects::SwitchAnimator(bool on) {
  eng::Animator* a = animator_.get();
  if (!a) return;
  if (!on) {
    // Caught mid-pulse, the toy goes back to its own size in the finger.
    transform().setLocalScale(1.f);
    transform().setRotation(0);
  }
  a->setEnabled(on);
}

void DynamicObjects::FollowFinger(eng::Vec2 world) { transform().setPosition(eng::Vec3{world, initialPos.z}); }

void DynamicObjects::onPointerDown(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!c || e.finger != 0 || isConnected || moving || c->transitionMode || c->gameFinished) return;
  if (eng::SpriteRenderer* sr = sprite_.get()) {
    spriteOrder = sr->sortingOrder;
    sr->sortingOrder = kDragOrder;
  }
  initialPos = transform().position();
  moving = true;
  c->canHint = false;
  SwitchAnimator(false);
  c->ToyPicked(*this);
  FollowFinger(e.worldPosition);
}

void DynamicObjects::onDrag(const eng::PointerEventData& e) {
  if (moving && e.finger == 0) FollowFinger(e.worldPosition);
}

void DynamicObjects::update() {
  Controller* c = controller.get();
  if (!c) return;
  if (moving) {
    if (eng::Camera* cam = eng::Camera::main()) FollowFinger(cam->screenToWorld(eng::input().pointerPosition(0)));
    return;
  }
  // The first toy still lying about to see the hint pulses, on a frame the finger did not just go down.
  if (!isConnected && c->hint && !eng::input().pointerDown(0)) {
    if (eng::Animator* a = animator_.get(); a && a->enabled()) a->play("GrowButtAnim");
    c->hint = false;
  }
}

void DynamicObjects::onPointerUp(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!moving || e.finger != 0) return;
  moving = false;
  if (eng::SpriteRenderer* sr = sprite_.get()) sr->sortingOrder = spriteOrder;
  if (!c) return;
  // The toy's own overlap decides: its own place, or for a bucket toy any bucket place, must
  // hold this very toy; another toy lying on a place does not count.
  const eng::Collider2D* mine = collider_.get();
  const StaticObjects* own = stObj.get();
  // (Let go in the very frame it arrived, the physics step has not seen it there yet: then
  // where it lies decides.)
  const eng::Vec2 at = transform().position().xy();
  const bool onOwn = mine && own && (own->Holds(*mine) || own->Covers(at));
  const bool inBucket = mine && isBucket && c->BucketHolds(*mine, at);
  if (!c->gameFinished && (onOwn || inBucket)) {
    c->MouseUp(index);  // the place is put away; where it stood is kept
    if (eng::Collider2D* col = collider_.get()) col->setEnabled(false);
    if (eng::SpriteRenderer* sr = sprite_.get()) sr->sortingOrder = placedOrder;
    isConnected = true;
    startRoutine(Glide(c->glideSeconds));
  } else {
    transform().setPosition(initialPos);
    SwitchAnimator(true);
    if (mine) c->ToyMissed(*this, *mine);
  }
  c->timeCounter = 0;
  c->canHint = true;
}

void DynamicObjects::PutAway() {
  Controller* c = controller.get();
  if (isConnected || !c) return;
  moving = false;
  isConnected = true;
  SwitchAnimator(false);
  if (eng::Collider2D* col = collider_.get()) col->setEnabled(false);
  if (eng::SpriteRenderer* sr = sprite_.get()) sr->sortingOrder = placedOrder;
  transform().setPosition(eng::Vec3{c->PlacePosition(index), transform().position().z});
}

eng::Routine DynamicObjects::Glide(float seconds) {
  gliding_ = true;
  const eng::Vec3 from = transform().position();
  auto target = [&] {
    const Controller* c = controller.get();
    return eng::Vec3{c ? c->PlacePosition(index) : from.xy(), from.z};
  };
  for (float t = 0; t < seconds; t += eng::time().deltaTime()) {
    transform().setPosition(eng::Vec3::lerp(from, target(), t / seconds));
    co_await eng::nextFrame();
  }
  transform().setPosition(target());
  gliding_ = false;
}

}  // namespace TidyUp
