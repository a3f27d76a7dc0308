/*
 * Remembers at press time how far the object lies from the finger, so that a drag moves it without
 * its centre jumping to the touch point.
 */
#include "games/Showcase/Draggable.h"

#include "engine/core/Object.h"

namespace Showcase {

void Draggable::onPointerDown(const eng::PointerEventData& e) {
  grab_ = transform().position().xy() - e.worldPosition;
  transform().setLocalScale(1.15f);
}

void Draggable::onDrag(const eng::PointerEventData& e) { transform().setPosition(e.worldPosition + grab_); }

void Draggable::onPointerUp(const eng::PointerEventData&) { transform().setLocalScale(1.f); }

}  // namespace Showcase
