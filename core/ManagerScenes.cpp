#include "core/ManagerScenes.h"

#include "core/SceneNames.h"
#include "core/seams/SideMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
eng::SceneManager& manager() { return eng::Engine::current().scenes(); }
const int kTracker = 0;  // subscription owner of the load notification
}  // namespace

void ManagerScenes::Initialize() {
  previousScene.clear();
  activeScene.clear();
  activeSceneObject.reset();
  additiveScenes.clear();
  lastAdditive.reset();
  actionOnLoad = nullptr;
  mergeLoad_.reset();
  manager().sceneLoaded.unsubscribe(&kTracker);
  manager().sceneLoaded.subscribe(&kTracker, [](eng::Scene& s, eng::LoadMode m) { OnSceneLoaded(s, m); });
}

eng::SceneOperationPtr ManagerScenes::LoadScene(const std::string& scene) { return manager().load(scene); }

eng::SceneOperationPtr ManagerScenes::LoadScene(int indexScene) {
  if (!manager().buildList().at(indexScene + 1)) {
    const std::string_view name = isChapterGame(indexScene) ? kGameSceneNames[indexScene] : std::string_view("?");
    eng::log::warn("Game {} (\"{}\", build index {}) is not in this build; going to \"Menu\"", indexScene, name, indexScene + 1);
    // The menu the child lands on shows the side menu's options, as after a game's end, not
    // the back button the sub-menu or the game had.
    seams::sideMenu().OnEndLevel(nullptr);
    return LoadScene("Menu");
  }
  return manager().load(indexScene + 1);
}

eng::SceneOperationPtr ManagerScenes::ReloadScene() { return LoadScene(activeScene); }

eng::SceneOperationPtr ManagerScenes::UnloadScene() { return UnloadScene(activeScene); }

eng::SceneOperationPtr ManagerScenes::UnloadScene(const std::string& scene) { return manager().unload(scene); }

void ManagerScenes::LoadSceneAdditive(const std::string& scene) {
  eng::SceneOperationPtr load = manager().load(scene, eng::LoadMode::Additive);
  if (!load->failed) additiveScenes.push_back({scene, std::move(load)});  // a failed load (logged) produces no overlay
}

void ManagerScenes::LoadSceneAdditiveMerge(const std::string& scene) {
  eng::SceneOperationPtr load = manager().load(scene, eng::LoadMode::Additive);
  if (load->failed) return;  // logged by the scene manager; nothing will arrive to merge
  // The action waits for this overlay's own notification: a single load finishing first must
  // neither run it nor have the wrong scene merged.
  mergeLoad_ = load;
  actionOnLoad = [] {
    eng::Scene* overlay = lastAdditive.get();
    eng::Scene* target = activeSceneObject.get();
    if (!overlay || !target) {
      eng::log::warn("Merge skipped: the overlay or the active scene is gone");
      return;
    }
    manager().merge(*overlay, *target);
  };
}

std::vector<eng::SceneOperationPtr> ManagerScenes::UnloadSceneAdditive(const std::string& scene, bool all) {
  std::vector<eng::SceneOperationPtr> unloads;
  for (std::size_t i = additiveScenes.size(); i-- > 0;) {
    if (additiveScenes[i].name != scene) continue;
    eng::Scene* loaded = additiveScenes[i].scene();
    additiveScenes.erase(additiveScenes.begin() + static_cast<std::ptrdiff_t>(i));
    if (loaded)
      unloads.push_back(manager().unload(*loaded));
    else
      eng::log::warn("Overlay \"{}\" was never loaded or is already gone; nothing to unload", scene);
    if (!all) break;
  }
  return unloads;
}

void ManagerScenes::ExitGame() { eng::Engine::current().quit(); }

void ManagerScenes::OnSceneLoaded(eng::Scene& scene, eng::LoadMode mode) {
  if (activeScene.empty()) {
    activeScene = scene.name();
    activeSceneObject = scene;
    return;
  }
  if (mode == eng::LoadMode::Additive) {
    lastAdditive = scene;
  } else {
    previousScene = activeScene;
    activeScene = scene.name();
    activeSceneObject = scene;
  }
  if (!actionOnLoad || !mergeLoad_) return;
  if (mode != eng::LoadMode::Additive || mergeLoad_->scene.get() != &scene) return;
  std::function<void()> action = std::move(actionOnLoad);
  actionOnLoad = nullptr;
  mergeLoad_.reset();
  action();
}
