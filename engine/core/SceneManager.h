#pragma once
// Loads, unloads and merges scenes. A load asked for in one frame takes effect at the scene
// step of a later frame, never the frame that asked; the scene-loaded notification follows
// the creation (and awakes) of the scene's objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BuildList.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace eng {

class Object;

enum class LoadMode { Single, Additive };

/// The progress of a load or unload; shared by the manager and whoever asked.
struct SceneOperation {
  std::string sceneName;
  bool done = false;
  bool failed = false;
  Ref<Scene> scene;  ///< the scene loaded or unloaded, once done
};
using SceneOperationPtr = std::shared_ptr<SceneOperation>;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  BuildList& buildList() { return buildList_; }

  /// Asks for a load by name; fails at once (logged) when the build list has no such scene.
  SceneOperationPtr load(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Asks for a load by build index.
  SceneOperationPtr load(int buildIndex, LoadMode mode = LoadMode::Single);
  /// Asks for a scene to be unloaded.
  SceneOperationPtr unload(Scene& scene);
  /// Asks for the newest loaded scene of that name to be unloaded.
  SceneOperationPtr unload(std::string_view name);
  /// Moves every root of `source` into `destination` now; `source` is then gone (no longer
  /// loaded nor listed; inside a load or unload notification it is freed once every listener
  /// has been called, so later listeners still read it, empty).
  void merge(Scene& source, Scene& destination);
  /// Loads a scene at once, outside the frame (the first scene at start-up).
  Scene* loadNow(int buildIndex, LoadMode mode = LoadMode::Single);

  Scene* active() const { return active_.get(); }
  void setActive(Scene& scene) { active_ = scene; }
  /// The newest loaded scene with that name, or null.
  Scene* byName(std::string_view name) const;
  std::size_t count() const { return scenes_.size(); }
  Scene* at(std::size_t i) const { return i < scenes_.size() ? scenes_[i].get() : nullptr; }
  /// The scene of objects kept across scene loads.
  Scene& persistent() { return *persistent_; }
  /// Keeps a root object (and its children) across scene loads.
  void keepAcrossLoads(Object& object);
  /// An object by path from the roots of every loaded scene ("Canvas/Panel"), or null.
  Object* find(std::string_view path) const;
  /// True while a load or unload waits for its frame.
  bool pending() const { return !queue_.empty(); }
  /// The scene being built right now, which receives new root objects; else the active one.
  Scene* targetForNewObjects() const;

  /// Raised for every scene loaded, the first included, after its objects were created.
  Event<Scene&, LoadMode> sceneLoaded;
  /// Raised after a scene's objects were deleted and before it is forgotten.
  Event<Scene&> sceneUnloaded;

  /// Completes the loads and unloads asked for before `frame` (the engine's scene step).
  void process(std::int64_t frame);
  /// Deletes every scene, the persistent one too (engine shutdown).
  void unloadEverything();

 private:
  struct Request {
    enum Kind { Load, Unload } kind;
    int buildIndex = -1;
    LoadMode mode = LoadMode::Single;
    Ref<Scene> target;
    std::int64_t frame = 0;
    SceneOperationPtr op;
  };
  Scene* build(int buildIndex, LoadMode mode, const SceneOperationPtr& op);
  void destroyScene(Scene& scene);
  /// Takes a scene off the list; it is freed at once, or after the notification under way.
  void forget(Scene& scene);
  template <class F> void notify(F&& raise);
  SceneOperationPtr failedOp(std::string name);

  BuildList buildList_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, oldest first (not the persistent one)
  std::vector<std::unique_ptr<Scene>> retired_;  // off the list, freed after the notification under way
  int notifying_ = 0;                             // load or unload notifications under way
  std::unique_ptr<Scene> persistent_;
  Ref<Scene> active_;
  Scene* building_ = nullptr;
  std::vector<Request> queue_;
};

}  // namespace eng
