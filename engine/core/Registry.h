#pragma once
// ComponentRegistry: the enabled components of one kind (the world's drawables, the cameras,
// the interface's graphics, the pointer handlers ...). The lifecycle keeps every registry in
// step as components are enabled, disabled and deleted, so a system reads its members instead
// of walking every object of every scene and asking each component what it is.
//
// Members come in hierarchy order, the order in which a walk of the scenes meets them: scenes
// in load order with the scene of kept objects last, parents before children, siblings in
// order, and the components of one object in the order they were added.
#include <cstdint>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
class Lifecycle;

class ComponentRegistry {
 public:
  struct Member {
    Component* component = nullptr;
    void* facet = nullptr;  ///< the interface the registry keeps with it (a Drawable, ...), or null
    int tag = 0;            ///< which of the registry's kinds it is
  };
  /// Says whether a component belongs: its tag (0 or more), or -1. For a member it may also set
  /// the interface to keep with it. The answer for a type is asked once and kept.
  using Describe = int (*)(Component& c, void*& facet);

  ComponentRegistry(Lifecycle& life, Describe describe) : life_(life), describe_(describe) {}
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  /// The members, in hierarchy order. Valid until a component is enabled or disabled.
  std::span<const Member> members();
  /// The member for this component, or null.
  const Member* find(const Component& c) const;
  /// True when components of this one's type belong (enabled or not).
  bool admits(Component& c);
  /// Changes each time a member comes or goes.
  std::uint64_t version() const { return version_; }

 private:
  friend class Lifecycle;
  void enabled(Component& c);
  void disabled(const Component& c);
  int tagOf(Component& c);
  void settle();

  Lifecycle& life_;
  Describe describe_;
  std::vector<Member> members_;
  std::unordered_map<const Component*, std::size_t> where_;
  std::unordered_map<const std::type_info*, int> tagOfType_;  // a type seen twice at worst
  std::uint64_t version_ = 0;
  std::uint64_t sortedFor_ = 0;  // the hierarchy's shape the order was made for
  bool unsorted_ = false;        // members added since the last sort
  bool holes_ = false;           // members removed since the last sort
};

/// The describe function of a registry of one type: components of that class or its
/// subclasses, or of an interface beside Component (kept as the facet).
template <class T> int describeType(Component& c, void*& facet) {
  T* t = dynamic_cast<T*>(&c);
  facet = t;
  return t ? 0 : -1;
}

}  // namespace eng
