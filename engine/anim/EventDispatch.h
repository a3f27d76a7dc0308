#pragma once
// Hands a clip event to the AnimationEventListener components of an object, over a snapshot
// of ids so listeners may add, remove or delete while it runs.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace eng::anim {

inline void dispatchEvent(Object& object, const AnimationEvent& e) {
  std::vector<Id> ids;
  for (const auto& c : object.components())
    if (dynamic_cast<AnimationEventListener*>(c.get())) ids.push_back(c->id());
  for (Id id : ids)
    if (auto* c = dynamic_cast<Component*>(Entity::find(id)); c && c->isActiveAndEnabled())
      dynamic_cast<AnimationEventListener*>(c)->onAnimationEvent(e);
}

}  // namespace eng::anim
