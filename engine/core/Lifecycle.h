#pragma once
// The bookkeeping behind component hooks: deferred awakes while a scene or template is being
// built, enable/disable transitions, the start queue, the update list and deferred deletion.
#include <vector>

#include "engine/core/Entity.h"

namespace eng {

class Component;
class Object;

class Lifecycle {
 public:
  /// While at least one build scope is open, awakes wait until the outermost one closes.
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  void attached(Component& c);
  /// Brings a component's awake and enabled state in line with its object and switch.
  void refresh(Component& c);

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
  template <class F> void forEachLive(F&& f);

  int buildDepth_ = 0;
  std::vector<Id> awakeQueue_;
  std::vector<Id> startQueue_;
  std::vector<Id> behaviours_;
  std::size_t deadBehaviours_ = 0;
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
