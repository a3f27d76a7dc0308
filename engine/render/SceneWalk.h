#pragma once
// Visits every active object of every loaded scene (the scene of kept objects last, so it
// draws on top at equal sorting keys), parents before children, in sibling order.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

template <class F> void walkActive(Object& o, F& f) {
  if (!o.activeInHierarchy() || !f(o)) return;
  for (std::size_t i = 0; i < o.childCount(); ++i) walkActive(*o.child(i), f);
}

/// Calls f(Object&) for each active object; f returns false to skip the object's children.
template <class F> void walkScenes(Engine& engine, F&& f) {
  SceneManager& sm = engine.scenes();
  for (std::size_t i = 0; i < sm.count(); ++i)
    for (Object* root : sm.at(i)->rootObjects()) walkActive(*root, f);
  for (Object* root : sm.persistent().rootObjects()) walkActive(*root, f);
}

}  // namespace eng
