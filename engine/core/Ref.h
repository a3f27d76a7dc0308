#pragma once
// Ref<T>: the checked handle the game keeps to an object, a component or a scene. Once the
// target is deleted it reads as none; copying and comparing it costs two integers.
#include <cassert>
#include <type_traits>

#include "engine/core/Entity.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Entity*>(target)->id() : Id{}) {}
  Ref(T& target) : id_(static_cast<const Entity&>(target).id()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or null once it is deleted.
  T* get() const { return static_cast<T*>(Entity::find(id_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref used after its target was deleted");
    return p;
  }
  T& operator*() const { return *operator->(); }
  /// The target as a more derived type, or null.
  template <class U> U* as() const { return dynamic_cast<U*>(get()); }
  Id id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  Id id_;
};

}  // namespace eng
