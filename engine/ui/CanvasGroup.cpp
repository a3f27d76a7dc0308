#include "engine/ui/CanvasGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {
bool CanvasGroup::allowsInteraction(const Object& o) {
  ComponentRegistry& groups = Engine::current().lifecycle().registryOf<CanvasGroup>();
  if (groups.members().empty()) return true;  // no group is enabled anywhere
  for (const Object* p = &o; p; p = p->parent()) {
    // the object's first group, as get<CanvasGroup>() finds it, known by its type
    const Component* first = nullptr;
    for (const auto& c : p->components())
      if (groups.admits(*c)) {
        first = c.get();
        break;
      }
    if (!first || !groups.find(*first)) continue;  // none, or not enabled
    const auto& g = static_cast<const CanvasGroup&>(*first);
    if (!g.interactable) return false;
    if (g.ignoreParentGroups) return true;
  }
  return true;
}

}  // namespace eng
