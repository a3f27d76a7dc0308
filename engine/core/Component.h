#pragma once
// Component: the unit of behaviour on a scene object. The engine calls its hooks in the
// order of a frame: awake when created (or first activated), onEnable/onDisable as its
// effective state changes, start before its first update, update and lateUpdate every frame,
// fixedUpdate every physics step, onDestroy when it is deleted.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

class Object;
class Transform;

class Component : public Entity {
 public:
  Component() = default;
  ~Component() override;

  /// The object this component is attached to.
  Object& object() const { return *object_; }
  Transform& transform() const;
  /// The component's own switch; it runs only when enabled and its object is active.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return effective_; }
  /// Marks this component for deletion at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

  /// Starts a routine owned by this component; it runs at once up to its first wait. (The
  /// value of a routine of values started this way is dropped; await it to get it.)
  template <class T> RoutineHandle startRoutine(RoutineOf<T> routine) { return startRoutine(routine.release()); }
  RoutineHandle startRoutine(detail::Frame routine);
  /// Stops one of this component's routines; unknown or finished handles are ignored.
  void stopRoutine(RoutineHandle handle);
  /// Stops every routine this component started.
  void stopAllRoutines();

  /// Shortcuts to the object's component lookups.
  template <class T> T* get() const;
  template <class T> T* getInChildren(bool includeInactive = false) const;
  template <class T> T* getInParent() const;

  /// The component's type name, for log lines.
  std::string typeName() const;

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  friend class Lifecycle;
  friend struct ComponentRetirer;
  /// True when T runs Component's own, empty hook: no class between Component and T declares
  /// it (a hook declared again is either seen with its class's type or out of reach here).
  template <class T> static constexpr bool keepsEmptyUpdate() {
    if constexpr (requires { &T::update; }) return std::is_same_v<decltype(&T::update), void (Component::*)()>;
    else return false;
  }
  template <class T> static constexpr bool keepsEmptyLateUpdate() {
    if constexpr (requires { &T::lateUpdate; }) return std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    else return false;
  }
  template <class T> static constexpr bool keepsEmptyFixedUpdate() {
    if constexpr (requires { &T::fixedUpdate; }) return std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    else return false;
  }
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool queued_ = false;  // waiting for the awake of a scene or template being built
  bool started_ = false;
  bool effective_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;  // onDestroy has run
  std::vector<RoutineHandle> routines_;
};

}  // namespace eng
