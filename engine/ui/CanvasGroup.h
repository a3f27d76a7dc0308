#pragma once
// CanvasGroup: fades a user-interface subtree and switches its interaction. With blocksRaycasts
// off its graphics take no presses (they pass to what lies below); with interactable off its
// buttons ignore presses but still block them.
#include "engine/core/Component.h"

namespace eng {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// True when no enabled group from the object up says interactable off.
  static bool allowsInteraction(const Object& o);
};

}  // namespace eng
