#pragma once
// Object: a scene object. It owns its transform, its components and its children. Deletion is
// deferred to the end of the frame; until then the object stays as it was.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class Object final : public Entity {
 public:
  /// Creates an object under a parent, or as a root of the scene being built (else the active scene).
  static Object& create(std::string name = "Object", Object* parent = nullptr);
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object on or off; components below hear onEnable/onDisable.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  /// Moves the object under another parent (null: a root of its scene). During the deletion
  /// step a move out of or into a subtree being deleted is refused with a log line, and the
  /// object is deleted with its old parent: an onDestroy cannot rescue a child. To keep a child,
  /// move it out before the deletion step (destroy() marks only the object it is called on).
  void setParent(Object* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  /// A descendant by a relative path of names such as "City(Clone)/Objects", or null.
  Object* find(std::string_view path) const;
  /// The names from the root to this object, joined by '/'.
  std::string path() const;
  /// The scene this object belongs to.
  Scene* scene() const;
  /// True when `ancestor` is this object or one of its parents.
  bool isChildOf(const Object& ancestor) const;

  /// Attaches a new component of type T and runs its awake (deferred while a scene is built).
  template <class T, class... A> T& add(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    attach(std::move(owned), FrameHooks{!Component::keepsEmptyUpdate<T>(), !Component::keepsEmptyLateUpdate<T>(),
                                        !Component::keepsEmptyFixedUpdate<T>()});
    return ref;
  }
  /// The first component of type T (also a base or interface), or null.
  template <class T> T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// The first T on this object or a descendant, depth first.
  template <class T> T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  /// The first T on this object or a parent.
  template <class T> T* getInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  /// Marks the object and its children for deletion at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class SceneManager;
  explicit Object(std::string name);
  void attach(std::unique_ptr<Component> component, FrameHooks hooks);
  void refreshActive();
  template <class T> void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->collect<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool retiring_ = false;  // being deleted right now: counts as inactive
  std::uint32_t order_ = 0;  // place among active objects in hierarchy order (see Lifecycle)
  Transform transform_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::get() const { return object_->get<T>(); }
template <class T> T* Component::getInChildren(bool includeInactive) const { return object_->getInChildren<T>(includeInactive); }
template <class T> T* Component::getInParent() const { return object_->getInParent<T>(); }

}  // namespace eng
