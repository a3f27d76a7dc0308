/*
 * Enabling and disabling make cheap edits to the member list, and the sorting waits until
 * members() is called. A removal leaves an empty entry and an addition goes at the end; settle()
 * then closes the gaps, sorts by hierarchy place and rebuilds the index from component to
 * position.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"

namespace eng {

int ComponentRegistry::tagOf(Component& c) {
  // The facet found here is dropped, because it points into this one component while the tag holds
  // for its whole type.
  auto [it, fresh] = tagOfType_.try_emplace(&typeid(c), -1);
  if (fresh) {
    void* facet = nullptr;
    it->second = describe_(c, facet);
  }
  return it->second;
}

bool ComponentRegistry::admits(Component& c) { return tagOf(c) >= 0; }

void ComponentRegistry::enabled(Component& c) {
  // A repeated call for a member changes nothing, so a component is listed once.
  if (where_.contains(&c)) return;
  const int tag = tagOf(c);
  if (tag < 0) return;
  Member m{&c, nullptr, tag};
  describe_(c, m.facet);
  where_[&c] = members_.size();
  members_.push_back(m);
  unsorted_ = true;
  ++version_;
}

void ComponentRegistry::disabled(const Component& c) {
  auto it = where_.find(&c);
  if (it == where_.end()) return;
  members_[it->second].component = nullptr;  // the list stays put: a reader may be walking it
  where_.erase(it);
  holes_ = true;
  ++version_;
}

const ComponentRegistry::Member* ComponentRegistry::find(const Component& c) const {
  auto it = where_.find(&c);
  return it == where_.end() ? nullptr : &members_[it->second];
}

std::span<const ComponentRegistry::Member> ComponentRegistry::members() {
  settle();
  return members_;
}

namespace {
std::uint32_t placeOnObject(const Component& c) {
  const auto list = c.object().components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) return static_cast<std::uint32_t>(i);
  return 0;
}
}  // namespace

void ComponentRegistry::settle() {
  // Sorting is skipped while membership and the relative order of objects are unchanged.
  if (!holes_ && !unsorted_ && sortedFor_ == life_.shapeVersion()) return;
  // Empty entries must go first, as the key below reads each component's object.
  std::erase_if(members_, [](const Member& m) { return m.component == nullptr; });
  struct Keyed {
    std::uint64_t key;
    Member member;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(members_.size());
  for (const Member& m : members_) {
    const std::uint64_t order = life_.hierarchyIndex(m.component->object());
    // The object's place fills the high bits and the component's place the low 20: object 3,
    // component 2 gives 3 * 1048576 + 2 = 3145730. Components of one object thus stay together, in
    // the order added.
    keyed.push_back({order << 20 | placeOnObject(*m.component), m});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // Removing gaps and sorting both shift positions, so the old index is useless.
  where_.clear();
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    members_[i] = keyed[i].member;
    where_[members_[i].component] = i;
  }
  sortedFor_ = life_.shapeVersion();
  holes_ = unsorted_ = false;
}

}  // namespace eng
