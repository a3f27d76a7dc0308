/*
 * The pointer callbacks keep two flags, pressed and over, and applyTint turns them into the
 * graphic's tint. lateUpdate applies the tint again, so a change to interactable or to a canvas
 * group above shows without any notification.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Button::awake() {
  RectTransform::of(object());
  applyTint();
}

bool Button::isInteractable() const { return interactable && CanvasGroup::allowsInteraction(object()); }

void Button::applyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) {
    // The first graphic stays the first while it lives: components are only ever added after it.
    g = ownGraphic_.get();
    // Looked up again while the reference is empty, so a graphic added later is still picked up.
    if (!g) ownGraphic_ = g = get<Graphic>();
  }
  if (!g) return;
  if (!isInteractable()) g->tint = disabledColor;
  else g->tint = pressed_ && over_ ? pressedColor : normalColor;
}

void Button::lateUpdate() { applyTint(); }

void Button::onDisable() {
  pressed_ = over_ = false;
  applyTint();
}

void Button::onPointerDown(const PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = over_ = true;
  applyTint();
  onPress();
}

void Button::onPointerUp(const PointerEventData&) {
  // Read before the reset, so onRelease fires only for a press that onPointerDown accepted.
  const bool was = pressed_;
  pressed_ = over_ = false;
  applyTint();
  if (was) onRelease();
}

void Button::onPointerClick(const PointerEventData&) {
  if (!isInteractable()) return;
  onClick();
}

void Button::onPointerEnter(const PointerEventData&) {
  over_ = true;
  applyTint();
}

void Button::onPointerExit(const PointerEventData&) {
  over_ = false;
  applyTint();
}

}  // namespace eng
