#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

BuildScope::BuildScope() { Engine::current().lifecycle().beginBuild(); }
BuildScope::~BuildScope() { Engine::current().lifecycle().endBuild(); }

void Lifecycle::endBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Everything built is in place: awake in creation order. The queue is taken over first: an
  // awake that builds something (instantiate) opens and closes a scope of its own, whose
  // awakes run inside it and must not run the rest of this queue out of order.
  std::vector<Id> due;
  due.swap(awakeQueue_);
  for (Id id : due) {
    auto* c = static_cast<Component*>(Entity::find(id));
    if (!c) continue;
    c->queued_ = false;
    refresh(*c);
  }
}

void Lifecycle::attached(Component& c, FrameHooks hooks) {
  if (hooks.update) updates_.push_back(c.id());
  if (hooks.lateUpdate) lateUpdates_.push_back(c.id());
  if (hooks.fixedUpdate) fixedUpdates_.push_back(c.id());
  startQueue_.push_back(c.id());
  refresh(c);
}

void Lifecycle::setEffective(Component& c, bool on) {
  c.effective_ = on;
  // Registries first: a hook that switches the component back finds them in step.
  for (const auto& r : registries_) {
    if (on)
      r->enabled(c);
    else
      r->disabled(c);
  }
}

void Lifecycle::forget(const Component& c) {
  for (const auto& r : registries_) r->disabled(c);
}

ComponentRegistry& Lifecycle::registry(ComponentRegistry::Describe describe) {
  for (std::size_t i = 0; i < describes_.size(); ++i)
    if (describes_[i] == describe) return *registries_[i];
  auto owned = std::make_unique<ComponentRegistry>(*this, describe);
  ComponentRegistry& r = *owned;
  // Take in what is enabled already, wherever it is.
  auto visit = [&r](auto& self, Object& o) -> void {
    for (const auto& c : o.components_)
      if (c->effective_) r.enabled(*c);
    for (const auto& child : o.children_) self(self, *child);
  };
  SceneManager& sm = Engine::current().scenes();
  for (std::size_t i = 0; i < sm.count(); ++i)
    for (const auto& root : sm.at(i)->roots_) visit(visit, *root);
  for (const auto& root : sm.persistent().roots_) visit(visit, *root);
  registries_.push_back(std::move(owned));
  describes_.push_back(describe);
  return r;
}

void Lifecycle::numberObjects() {
  if (numberedFor_ == orderVersion_) return;
  numberedFor_ = orderVersion_;
  std::uint32_t next = 0;
  auto visit = [&next](auto& self, Object& o) -> void {
    if (!o.activeInHierarchy_) return;
    o.order_ = next++;
    for (const auto& child : o.children_) self(self, *child);
  };
  SceneManager& sm = Engine::current().scenes();
  for (std::size_t i = 0; i < sm.count(); ++i)
    for (const auto& root : sm.at(i)->roots_) visit(visit, *root);
  for (const auto& root : sm.persistent().roots_) visit(visit, *root);
}

std::uint32_t Lifecycle::hierarchyIndex(const Object& o) {
  numberObjects();
  return o.order_;
}

void Lifecycle::refresh(Component& c) {
  if (c.destroyed_) return;
  Object& o = *c.object_;
  if (!c.awoken_) {
    if (!o.activeInHierarchy_) return;
    if (building()) {
      if (!c.queued_) {
        c.queued_ = true;
        awakeQueue_.push_back(c.id());
      }
      return;
    }
    c.awoken_ = true;
    c.awake();
    if (c.destroyed_) return;
  }
  const bool want = c.enabled_ && o.activeInHierarchy_;
  if (want == c.effective_) return;
  setEffective(c, want);
  if (want)
    c.onEnable();
  else
    c.onDisable();
}

void Lifecycle::markForDeletion(Object& o) {
  if (o.destroyPending_) return;
  o.destroyPending_ = true;
  pendingObjects_.push_back(o.id());
}

void Lifecycle::markForDeletion(Component& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  pendingComponents_.push_back(c.id());
}

namespace {
void retireComponent(Component& c);
}

// Kept outside the anonymous namespace: it needs the component's private hooks.
struct ComponentRetirer {
  static void disable(Component& c) {
    c.stopAllRoutines();
    if (c.effective_) {
      Engine::current().lifecycle().setEffective(c, false);
      c.onDisable();
    }
  }
  static void tellDeleted(Component& c) {
    if (c.destroyed_) return;
    c.stopAllRoutines();
    c.destroyed_ = true;
    if (c.awoken_) c.onDestroy();
  }
};

namespace {
void retireComponent(Component& c) {
  ComponentRetirer::disable(c);
  ComponentRetirer::tellDeleted(c);
}


void tellSubtreeDeleted(Object& o) {
  for (std::size_t i = 0; i < o.components().size(); ++i) ComponentRetirer::tellDeleted(*o.components()[i]);
  for (std::size_t i = 0; i < o.childCount(); ++i) tellSubtreeDeleted(*o.child(i));
}
}  // namespace

void Lifecycle::retire(Object& o) {
  Ref<Object> keep(o);
  // The whole subtree counts as being deleted from now on, inactive parts included, so no part
  // of it can be moved elsewhere by the hooks that follow.
  auto markRetiring = [](auto& self, Object& x) -> void {
    x.destroy();
    x.retiring_ = true;
    for (std::size_t i = 0; i < x.childCount(); ++i) self(self, *x.child(i));
  };
  markRetiring(markRetiring, o);
  o.refreshActive();  // onDisable below, routines stopped
  if (!keep) return;
  tellSubtreeDeleted(o);
}

void Lifecycle::flushDeletions() {
  for (int round = 0; round < 64; ++round) {
    if (pendingObjects_.empty() && pendingComponents_.empty()) return;
    std::vector<Id> comps;
    comps.swap(pendingComponents_);
    for (Id id : comps) {
      auto* c = static_cast<Component*>(Entity::find(id));
      if (!c) continue;
      retireComponent(*c);
      Object& o = *c->object_;
      auto it = std::find_if(o.components_.begin(), o.components_.end(), [c](const auto& p) { return p.get() == c; });
      if (it != o.components_.end()) o.components_.erase(it);
    }
    std::vector<Id> objs;
    objs.swap(pendingObjects_);
    // Retire everything first, then free each affected list in one pass (many siblings
    // deleted together must not cost a search and a shift each).
    std::vector<Id> parents, scenes;
    for (Id id : objs) {
      auto* o = static_cast<Object*>(Entity::find(id));
      if (!o || o->retiring_) continue;
      Ref<Object> keep(*o);
      retire(*o);
      if (!keep) continue;
      if (o->parent_) {
        if (!o->parent_->retiring_) parents.push_back(o->parent_->id());
      } else if (o->scene_) {
        scenes.push_back(o->scene_->id());
      }
    }
    auto unique = [](std::vector<Id>& v) {
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(parents);
    unique(scenes);
    auto retiring = [](const std::unique_ptr<Object>& p) { return p->retiring_; };
    for (Id p : parents)
      if (auto* parent = static_cast<Object*>(Entity::find(p))) std::erase_if(parent->children_, retiring);
    for (Id s : scenes)
      if (auto* scene = static_cast<Scene*>(Entity::find(s))) std::erase_if(scene->roots_, retiring);
  }
  log::error("Deletions kept asking for more deletions; {} objects wait for the next frame", pendingObjects_.size());
}

void Lifecycle::runStartAndUpdate() {
  // the queue's storage and this one's are swapped back and forth, so no frame allocates
  std::vector<Id>& pending = startPending_;
  pending.swap(startQueue_);
  startQueue_.clear();
  for (Id id : pending) {
    auto* c = static_cast<Component*>(Entity::find(id));
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->effective_) {
      startQueue_.push_back(id);  // starts when first enabled
      continue;
    }
    c->started_ = true;
    c->start();
  }
  pending.clear();
  forEachLive(updates_, [](Component& c) { c.update(); });
}

template <class F> void Lifecycle::forEachLive(std::vector<Id>& list, F&& f) {
  // By index up to the length at the start: hooks may add components (they start next frame).
  const std::size_t n = list.size();
  std::size_t dead = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto* c = static_cast<Component*>(Entity::find(list[i]));
    if (!c) {
      ++dead;
      continue;
    }
    if (c->effective_ && c->started_ && !c->destroyed_) f(*c);
  }
  if (dead > 64 && dead * 4 > n) std::erase_if(list, [](Id id) { return Entity::find(id) == nullptr; });
}

void Lifecycle::runLateUpdate() {
  forEachLive(lateUpdates_, [](Component& c) { c.lateUpdate(); });
}

void Lifecycle::runFixedUpdate() {
  forEachLive(fixedUpdates_, [](Component& c) { c.fixedUpdate(); });
}

}  // namespace eng
