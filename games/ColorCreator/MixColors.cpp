/*
 * Turns a press on a bucket into a cup that tracks the pressing finger until it lifts: the press
 * copies the template, each update moves the copy, and the release destroys it. The shared goRef
 * keeps a second cup from being handed out, while carried_ tells this bucket which cup is its own
 * to remove.
 */
#include "games/ColorCreator/MixColors.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ColorCreator/Controller.h"

namespace ColorCreator {

void MixColors::onPointerDown(const eng::PointerEventData& data) {
  Controller* c = controller.get();
  if (!c || !c->canPick || c->gameFinished || c->transitionMode || goRef || !instance) return;
  isDragging = true;
  finger_ = data.finger;
  eng::Object& cup = eng::instantiate(instance, nullptr);
  goRef = cup;
  carried_ = cup;
  // Placed at once, so the cup does not wait for the next update() to reach the finger.
  Follow(cup);
}

void MixColors::update() {
  if (!isDragging) return;
  if (eng::Object* cup = carried_.get()) Follow(*cup);
}

void MixColors::Follow(eng::Object& cup) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const eng::Vec2 w = cam->screenToWorld(eng::input().pointerPosition(finger_));
  // The finger gives only x and y; depth stays the bucket's own.
  cup.transform().setPosition(eng::Vec3{w, transform().position().z});
}

void MixColors::onPointerUp(const eng::PointerEventData&) {
  if (!isDragging) return;  // this bucket handed out no cup
  isDragging = false;
  if (eng::Object* cup = carried_.get()) {
    if (auto* sr = cup->get<eng::SpriteRenderer>()) sr->sortingOrder = 0;
    if (auto* collider = cup->get<eng::Collider2D>()) collider->setEnabled(false);
    cup->destroy();
  }
  // Another finger may carry a cup by now (this one's went with its pour); that one stays.
  if (goRef == carried_ || !goRef) goRef = {};
  carried_ = {};
}

}  // namespace ColorCreator
