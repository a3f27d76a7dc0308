#pragma once
// The bookkeeping behind component hooks: deferred awakes while a scene or template is being
// built, enable/disable transitions, the start queue, the update lists, deferred deletion, and
// the registries of enabled components with the hierarchy order they are kept in.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Registry.h"

namespace eng {

class Component;
class Object;

/// Which per-frame hooks a component's class has (an empty hook is not called every frame).
struct FrameHooks {
  bool update = true, lateUpdate = true, fixedUpdate = true;
};

class Lifecycle {
 public:
  /// While at least one build scope is open, awakes wait until the outermost one closes.
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  void attached(Component& c, FrameHooks hooks = {});
  /// Brings a component's awake and enabled state in line with its object and switch.
  void refresh(Component& c);
  /// A component is freed while enabled (outside the deletion step): it leaves every registry.
  void forget(const Component& c);

  /// The registry of the components `describe` admits, made (from what is enabled now) the
  /// first time it is asked for.
  ComponentRegistry& registry(ComponentRegistry::Describe describe);
  /// The registry of the enabled components of type T (a class or an interface).
  template <class T> ComponentRegistry& registryOf() { return registry(&describeType<T>); }

  /// Objects were placed, moved in the hierarchy or reordered among their siblings.
  void hierarchyReshaped() {
    ++shapeVersion_;
    ++orderVersion_;
  }
  /// Objects were made, activated or deactivated: the active objects' places changed.
  void activeObjectsChanged() { ++orderVersion_; }
  /// Changes whenever the relative order of existing objects may have changed.
  std::uint64_t shapeVersion() const { return shapeVersion_; }
  /// The place of an active object among all active objects in hierarchy order (0 first).
  std::uint32_t hierarchyIndex(const Object& o);

  void markForDeletion(Object& o);
  void markForDeletion(Component& c);
  /// Runs the deletions asked for so far (and those they ask for in turn).
  void flushDeletions();
  /// Disables and tells deleted, without freeing: the first half of a scene unload.
  void retire(Object& o);

  /// Start for components new since the last call, then update for all.
  void runStartAndUpdate();
  void runLateUpdate();
  void runFixedUpdate();

 private:
  friend struct ComponentRetirer;
  template <class F> void forEachLive(std::vector<Id>& list, F&& f);
  void setEffective(Component& c, bool on);
  void numberObjects();

  int buildDepth_ = 0;
  std::vector<Id> awakeQueue_;
  std::vector<Id> startQueue_;
  std::vector<Id> startPending_;  // the queue being started, while start hooks add to the queue
  std::vector<Id> updates_, lateUpdates_, fixedUpdates_;  // components with that hook, by creation
  std::vector<std::unique_ptr<ComponentRegistry>> registries_;
  std::vector<ComponentRegistry::Describe> describes_;
  std::uint64_t shapeVersion_ = 1, orderVersion_ = 1, numberedFor_ = 0;
  std::vector<Id> pendingObjects_;
  std::vector<Id> pendingComponents_;
};

/// Opens a build scope for its lifetime: awakes of everything created inside run together
/// when the scope closes, after every field has been set.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace eng
