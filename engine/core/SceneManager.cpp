/*
 * Queues requests to load and unload scenes, stamped with the current frame, and carries them out
 * when process() runs for a later frame. build() and destroyScene() do the work; loadNow() reaches
 * build() without the queue. Listed scenes are owned by scenes_, and one that leaves the list
 * passes through retired_, so it outlives a notification under way. The persistent scene is owned
 * apart from the list, so a single load leaves it alone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {

// The persistent scene never enters scenes_, so count(), at() and byName() do not see it. The
// "Untitled" scene gives new objects a home before the first load.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  persistent_->loaded_ = true;
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  scenes_.back()->loaded_ = true;
  active_ = *scenes_.back();
}

SceneManager::~SceneManager() = default;

SceneOperationPtr SceneManager::failedOp(std::string name) {
  auto op = std::make_shared<SceneOperation>();
  op->sceneName = std::move(name);
  op->done = true;
  op->failed = true;
  return op;
}

SceneOperationPtr SceneManager::load(std::string_view name, LoadMode mode) {
  std::optional<int> index = buildList_.indexOf(name);
  if (!index) {
    log::error("Scene \"{}\" is not in the build list", name);
    return failedOp(std::string(name));
  }
  return load(*index, mode);
}

namespace {
// A developer scene opens only in developer mode; otherwise the load is refused with one line.
bool mayOpen(const BuildList::Entry& entry) {
  if (entry.access != SceneAccess::Developer || Engine::current().settings().developer) return true;
  log::error("Scene \"{}\" is a developer scene; it opens only in developer mode (--dev)", entry.name);
  return false;
}
}  // namespace

SceneOperationPtr SceneManager::load(int buildIndex, LoadMode mode) {
  const BuildList::Entry* entry = buildList_.at(buildIndex);
  if (!entry) {
    log::error("Build index {} holds no scene", buildIndex);
    return failedOp(std::to_string(buildIndex));
  }
  if (!mayOpen(*entry)) return failedOp(entry->name);
  auto op = std::make_shared<SceneOperation>();
  op->sceneName = entry->name;
  // The request keeps the index, not the entry, and build() looks it up again. A load asked for in
  // frame 7 is left waiting by process(7) and carried out by process(8).
  queue_.push_back({Request::Load, buildIndex, mode, {}, Engine::current().time().frameCount(), op});
  return op;
}

SceneOperationPtr SceneManager::unload(Scene& scene) {
  auto op = std::make_shared<SceneOperation>();
  op->sceneName = scene.name();
  // Held as a Ref because the scene can be gone before the request comes due; process() then marks
  // the operation failed.
  queue_.push_back({Request::Unload, -1, LoadMode::Additive, Ref<Scene>(scene), Engine::current().time().frameCount(), op});
  return op;
}

SceneOperationPtr SceneManager::unload(std::string_view name) {
  Scene* s = byName(name);
  if (!s) {
    log::warn("Cannot unload scene \"{}\": it is not loaded", name);
    return failedOp(std::string(name));
  }
  return unload(*s);
}

Scene* SceneManager::loadNow(int buildIndex, LoadMode mode) {
  const BuildList::Entry* entry = buildList_.at(buildIndex);
  if (!entry) {
    log::error("Build index {} holds no scene", buildIndex);
    return nullptr;
  }
  if (!mayOpen(*entry)) return nullptr;
  auto op = std::make_shared<SceneOperation>();
  return build(buildIndex, mode, op);
}

void SceneManager::process(std::int64_t frame) {
  // Due requests leave the queue before the first one runs: builders and listeners may call load()
  // or unload(), which add to queue_. The stable partition keeps them in the order they were asked
  // for.
  std::vector<Request> due;
  auto split = std::stable_partition(queue_.begin(), queue_.end(), [frame](const Request& r) { return r.frame < frame; });
  std::move(queue_.begin(), split, std::back_inserter(due));
  queue_.erase(queue_.begin(), split);
  for (Request& r : due) {
    if (r.kind == Request::Load) {
      build(r.buildIndex, r.mode, r.op);
    } else {
      if (Scene* s = r.target.get()) {
        r.op->scene = *s;
        destroyScene(*s);
      } else {
        r.op->failed = true;
      }
      r.op->done = true;
    }
  }
}

Scene* SceneManager::build(int buildIndex, LoadMode mode, const SceneOperationPtr& op) {
  const BuildList::Entry* entry = buildList_.at(buildIndex);
  if (!entry) {
    op->done = op->failed = true;
    return nullptr;
  }
  const std::string name = entry->name;
  const SceneBuilder builder = entry->build;  // a copy: the builder may change the list
  if (mode == LoadMode::Single) {
    // destroyScene() takes scenes off scenes_, so the loop below walks a copy of the pointers.
    std::vector<Scene*> old;
    for (const auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) destroyScene(*s);
  }
  scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
  Scene& scene = *scenes_.back();
  Ref<Scene> ref(scene);
  if (mode == LoadMode::Single || !active_) active_ = scene;
  {
    BuildScope scope;
    // The previous target is put back so that a build started inside another builder does not lose
    // the outer scene. This happens before the scope closes, so building_ no longer points here
    // when the awakes run.
    Scene* outer = building_;
    building_ = &scene;
    builder(scene);
    building_ = outer;
  }  // awakes run here, after the builder has set every field
  // Code run during the build, such as an awake that merges this scene into another, can free it;
  // `scene` must not be touched then.
  if (!ref) {
    op->done = op->failed = true;
    return nullptr;
  }
  scene.loaded_ = true;
  op->scene = scene;
  op->done = true;
  notify([&] { sceneLoaded(scene, mode); });
  return ref.get();
}

void SceneManager::destroyScene(Scene& scene) {
  Lifecycle& life = Engine::current().lifecycle();
  Ref<Scene> ref(scene);
  // The loop goes through its own list of Refs, so a change to roots_ during a retire does not
  // upset it, and roots already gone are skipped.
  std::vector<Ref<Object>> roots;
  for (const auto& r : scene.roots_) roots.emplace_back(*r);
  for (auto& r : roots)
    if (Object* o = r.get()) life.retire(*o);
  if (!ref) return;
  scene.roots_.clear();
  scene.loaded_ = false;
  notify([&] { sceneUnloaded(scene); });
  forget(scene);
}

void SceneManager::forget(Scene& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&scene](const auto& p) { return p.get() == &scene; });
  if (it == scenes_.end()) return;  // the persistent scene stays
  // Ownership moves to retired_ before the erase, so the scene is still alive for listeners that
  // have yet to receive it.
  retired_.push_back(std::move(*it));
  scenes_.erase(it);
  if (!active_ || active_.get() == &scene)
    active_ = scenes_.empty() ? Ref<Scene>() : Ref<Scene>(*scenes_.front());
  if (notifying_ == 0) retired_.clear();
}

template <class F> void SceneManager::notify(F&& raise) {
  ++notifying_;
  raise();
  // A listener may have merged or unloaded a scene that later listeners still receive: it is
  // freed once the outermost notification has reached every listener.
  if (--notifying_ == 0) retired_.clear();
}

void SceneManager::merge(Scene& source, Scene& destination) {
  if (&source == &destination || &source == persistent_.get()) return;
  for (auto& r : source.roots_) {
    r->scene_ = &destination;
    destination.roots_.push_back(std::move(r));
  }
  source.roots_.clear();
  Engine::current().lifecycle().hierarchyReshaped();
  source.loaded_ = false;
  // Done before forget(), which would otherwise make the oldest listed scene active instead of the
  // destination.
  if (active_.get() == &source) active_ = destination;
  forget(source);
}

Scene* SceneManager::byName(std::string_view name) const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if ((*it)->name() == name) return it->get();
  return nullptr;
}

void SceneManager::keepAcrossLoads(Object& object) {
  if (object.parent()) {
    log::warn("Only root objects can be kept across scene loads ('{}' has a parent)", object.path());
    return;
  }
  if (object.retiring_) {
    log::error("Cannot keep '{}' across scene loads: it is being deleted", object.path());
    return;
  }
  Scene* from = object.scene();
  if (from == persistent_.get()) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&object](const auto& p) { return p.get() == &object; });
  if (it == from->roots_.end()) return;
  // Ownership is lifted out before the erase, which would otherwise delete the object.
  std::unique_ptr<Object> owned = std::move(*it);
  from->roots_.erase(it);
  object.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
  Engine::current().lifecycle().hierarchyReshaped();
}

Object* SceneManager::find(std::string_view path) const {
  // One leading slash is dropped, so "/Canvas/Panel" and "Canvas/Panel" mean the same. An inactive
  // match does not end the search: the later scenes, and the persistent one last, are still tried.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  for (const auto& s : scenes_)
    if (Object* o = s->find(path); o && o->activeInHierarchy()) return o;
  if (Object* o = persistent_->find(path); o && o->activeInHierarchy()) return o;
  return nullptr;
}

Scene* SceneManager::targetForNewObjects() const {
  if (building_) return building_;
  if (Scene* s = active_.get()) return s;
  // With no active scene an "Untitled" one is made on the spot, without a sceneLoaded
  // notification, so the result is never null.
  auto* self = const_cast<SceneManager*>(this);
  self->scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  self->scenes_.back()->loaded_ = true;
  self->active_ = *self->scenes_.back();
  return self->scenes_.back().get();
}

// The persistent scene goes last, so kept objects are still there while the other scenes are taken
// down. It is emptied but stays allocated, as forget() does not find it in the list.
void SceneManager::unloadEverything() {
  queue_.clear();
  while (!scenes_.empty()) destroyScene(*scenes_.back());
  destroyScene(*persistent_);
}

}  // namespace eng
