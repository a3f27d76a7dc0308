#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace eng {

bool CanvasGroup::allowsInteraction(const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    auto* g = p->get<CanvasGroup>();
    if (!g || !g->isActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

}  // namespace eng
