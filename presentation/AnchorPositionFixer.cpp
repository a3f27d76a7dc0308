/*
 * Copies the anchored position between the stored field and the RectTransform on the same object:
 * UpdatePosition reads it, start writes it back.
 */
#include "presentation/AnchorPositionFixer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

eng::Vec2 AnchorPositionFixer::UpdatePosition() {
  const eng::RectTransform* rt = get<eng::RectTransform>();
  if (!rt) {
    eng::log::error("AnchorPositionFixer on {}: not a user-interface element (no rect transform); nothing stored",
                    object().path());
    return anchoredPosition;
  }
  anchoredPosition = rt->anchoredPosition();
  return anchoredPosition;
}

void AnchorPositionFixer::start() {
  eng::RectTransform* rt = get<eng::RectTransform>();
  if (!rt) {
    eng::log::error("AnchorPositionFixer on {}: not a user-interface element (no rect transform); left where it is",
                    object().path());
    return;
  }
  // The field is 0, 0 until something sets it, and an untouched one moves the element there.
  rt->setAnchoredPosition(anchoredPosition);
}
