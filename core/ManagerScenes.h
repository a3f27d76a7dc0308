#pragma once
// ManagerScenes: loads scenes by name or by gameID (build index gameID + 1), loads overlays on
// top of the current scene and merges them into it, and keeps the name of the active scene,
// the key of a game's win record.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

class ManagerScenes {
 public:
  /// An overlay loaded through LoadSceneAdditive.
  struct Additive {
    std::string name;
    eng::SceneOperationPtr load;  ///< its scene once loaded
    eng::Scene* scene() const { return load ? load->scene.get() : nullptr; }
  };

  static inline std::string previousScene;  ///< empty: none
  static inline std::string activeScene;    ///< empty until the first load notification
  static inline eng::Ref<eng::Scene> activeSceneObject;
  static inline std::vector<Additive> additiveScenes;
  static inline eng::Ref<eng::Scene> lastAdditive;
  /// One-shot action run after the next load notification of an overlay.
  static inline std::function<void()> actionOnLoad;

  /// Starts tracking loads (once per run, from the game root's start-up).
  static void Initialize();
  /// Replaces the current scene by the named one.
  static eng::SceneOperationPtr LoadScene(const std::string& scene);
  /// Replaces the current scene by the game `indexScene` (build index indexScene + 1); a game
  /// not in this build goes to "Menu".
  static eng::SceneOperationPtr LoadScene(int indexScene);
  static eng::SceneOperationPtr ReloadScene();
  static eng::SceneOperationPtr UnloadScene();
  static eng::SceneOperationPtr UnloadScene(const std::string& scene);
  /// Loads the named scene on top of the current one and records it.
  static void LoadSceneAdditive(const std::string& scene);
  /// Loads the named scene on top of the current one and merges it into the active scene.
  static void LoadSceneAdditiveMerge(const std::string& scene);
  /// Unloads the newest overlay of that name, or every one when `all`.
  static std::vector<eng::SceneOperationPtr> UnloadSceneAdditive(const std::string& scene, bool all);
  static void ExitGame();
  /// The load notification handler.
  static void OnSceneLoaded(eng::Scene& scene, eng::LoadMode mode);

 private:
  static inline eng::SceneOperationPtr mergeLoad_;  // the overlay load the pending action waits for
};
