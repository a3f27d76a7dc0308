/*
 * Objects form a tree in which each is owned by its parent's child list or, for a root, by its
 * scene's root list; moving one hands that ownership from list to list. Whether an object is
 * active is cached and pushed down the tree by refreshActive() whenever a switch or a parent
 * changes. Changes of place or activity are reported to the lifecycle, which uses them to keep its
 * ordering current.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Components go first: their destructors may still look at the object.
  components_.clear();
  // Each child runs this same destructor, so a subtree is freed from the top down: the components
  // of a parent are gone before those of its children.
  children_.clear();
}

Object& Object::create(std::string name, Object* parent) {
  // The constructor is private, out of reach of make_unique, hence the plain new.
  std::unique_ptr<Object> owned(new Object(std::move(name)));
  Object& o = *owned;
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* s = Engine::current().scenes().targetForNewObjects();
    o.scene_ = s;
    s->roots_.push_back(std::move(owned));
  }
  // Set directly instead of through refreshActive(): a new object has no components or children to
  // tell.
  o.activeInHierarchy_ = (parent ? parent->activeInHierarchy_ : true) && o.activeSelf_;
  // A new object goes last among its siblings, so the existing ones keep their relative order and
  // hierarchyReshaped() is not needed.
  Engine::current().lifecycle().activeObjectsChanged();
  return o;
}

void Object::attach(std::unique_ptr<Component> component, FrameHooks hooks) {
  Component& c = *component;
  // The back pointer and the ownership are in place before the lifecycle hears of the component,
  // since its awake may run in that call and use the object.
  c.object_ = this;
  components_.push_back(std::move(component));
  Engine::current().lifecycle().attached(c, hooks);
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive();
}

void Object::refreshActive() {
  const bool now = (parent_ ? parent_->activeInHierarchy_ : true) && activeSelf_ && !retiring_;
  // Children depend on this cached value, so if it has not changed the walk can end here.
  // Switching an object under an inactive parent thus changes activeSelf_ and calls no hooks.
  if (now == activeInHierarchy_) return;
  // Stored before the loops, because hooks and the children's own refresh read it.
  activeInHierarchy_ = now;
  Lifecycle& life = Engine::current().lifecycle();
  life.activeObjectsChanged();
  // Index loops: hooks may add components or children, and deletion is deferred, so nothing
  // is removed under our feet.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!now) c->stopAllRoutines();  // as engines do: an inactive object runs no routines
    life.refresh(*c);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object* k = children_[i].get();
    if (retiring_) k->retiring_ = true;
    k->refreshActive();
  }
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The deletion step has begun for this object (or the new parent): it was told it is
  // deleted, so it cannot live on elsewhere, and nothing may join a subtree being freed.
  if (retiring_) {
    log::error("Cannot move '{}' {}: it is being deleted", path(), newParent ? "under '" + newParent->path() + "'" : "to the roots");
    return;
  }
  if (newParent && newParent->retiring_) {
    log::error("Cannot move '{}' under '{}': '{}' is being deleted", path(), newParent->path(), newParent->name_);
    return;
  }
  // The walk starts at the new parent itself, so putting an object under itself is refused too; a
  // cycle would leave the subtree owned by nobody outside it.
  for (Object* p = newParent; p; p = p->parent_) {
    if (p == this) {
      log::error("Cannot put '{}' under its own child '{}'", name_, newParent->name_);
      return;
    }
  }
  // The world values are read while the old parent still applies, as they depend on the chain of
  // parents.
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();

  // Found before the links change, since scene() climbs through parent_. An object moved to the
  // roots therefore stays in its scene.
  Scene* home = scene();
  auto& from = parent_ ? parent_->children_ : home->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken out first; erasing the entry while it still held the pointer would delete
  // the object.
  std::unique_ptr<Object> owned = std::move(*it);
  from.erase(it);

  parent_ = newParent;
  if (newParent) {
    scene_ = nullptr;
    newParent->children_.push_back(std::move(owned));
  } else {
    scene_ = home;
    home->roots_.push_back(std::move(owned));
  }
  transform_.parentMoved();
  Engine::current().lifecycle().hierarchyReshaped();
  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
    // Under a parent of scale 2, a world scale of 6 becomes a local 3. If the parent's scale is
    // practically zero, the world value is used as it is, avoiding a division that would give
    // infinity or NaN.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
    transform_.setLocalScale(Vec3{div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Comes last, so that hooks called because the new parent's activity differs find the object in
  // its final place.
  refreshActive();
}

int Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene()->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene()->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  // Out-of-range values are pulled in, which is how setAsLastSibling() can pass a huge index.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (to == from) return;
  std::unique_ptr<Object> owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // The target counts positions after the removal: in A B C D, moving A to 2 leaves B C D and then
  // gives B C A D.
  list.insert(list.begin() + to, std::move(owned));
  Engine::current().lifecycle().hierarchyReshaped();
}

Object* Object::find(std::string_view path) const {
  // Ends the recursion: once every name is matched, the object reached is the answer.
  if (path.empty()) return const_cast<Object*>(this);
  std::string_view head = path.substr(0, path.find('/'));
  std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
  for (const auto& ch : children_) {
    if (ch->name_ != head) continue;
    // A failed branch does not end the search. With two children named A of which just the second
    // has a B, "A/B" is still found.
    if (Object* o = ch->find(rest)) return o;
  }
  return nullptr;
}

// Siblings may share a name, so a path need not identify one object.
std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool Object::isChildOf(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::destroy() { Engine::current().lifecycle().markForDeletion(*this); }

}  // namespace eng
