#pragma once
// Engine: owns the platform, the clocks, the random source, input, scenes, routines and the
// services (physics world, renderer, audio mixer, ...), and runs the frame in a fixed order:
//   1. input events, then the Input stage (press dispatch)
//   2. fixed physics steps: fixedUpdate, then the FixedStep stage (physics and its callbacks)
//   3. start for new components, then update
//   4. routines
//   5. late update, then the LateUpdate stage
//   6. scene loads and unloads that were asked for in an earlier frame
//   7. deferred deletions
//   8. the Render stage
// There is one engine at a time, reached through Engine::current().
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/routine/Scheduler.h"

namespace eng {

enum class Stage { Input, FixedStep, LateUpdate, Render, Count };

/// A per-engine subsystem created on first use and deleted with the engine, newest first.
class Service {
 public:
  virtual ~Service() = default;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Platform> platform, Settings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine. Only valid while one exists.
  static Engine& current();
  static bool exists();

  Platform& platform() { return *platform_; }
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  Scheduler& routines() { return scheduler_; }
  Lifecycle& lifecycle() { return lifecycle_; }

  /// The service of type S, made with S(Engine&) the first time it is asked for.
  template <class S> S& service() {
    if (S* s = findService<S>()) return *s;
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_.push_back({std::type_index(typeid(S)), std::move(owned)});
    return ref;
  }
  /// The service of type S if it exists.
  template <class S> S* findService() const {
    for (const auto& s : services_)
      if (s.type == std::type_index(typeid(S))) return static_cast<S*>(s.service.get());
    return nullptr;
  }

  /// Subscribers of a frame stage (see the frame order above).
  Event<>& stage(Stage s) { return stages_[static_cast<int>(s)]; }

  /// Loads build index 0 at once; the game's first frame follows with step().
  void start();
  /// Runs one frame.
  void step();
  /// Runs frames until quit() or, when maxFrames >= 0, that many frames; returns frames run.
  std::int64_t run(std::int64_t maxFrames = -1);
  /// Asks the application to quit after the current frame.
  void quit();
  bool quitRequested() const { return quitRequested_; }
  /// Raised once when the application quits (before the scenes are deleted).
  Event<> quitting;

 private:
  struct ServiceEntry {
    std::type_index type;
    std::unique_ptr<Service> service;
  };
  std::unique_ptr<Platform> platform_;
  Settings settings_;
  Time time_;
  Random random_;
  Input input_;
  Lifecycle lifecycle_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::vector<ServiceEntry> services_;
  Event<> stages_[static_cast<int>(Stage::Count)];
  bool quitRequested_ = false;
  bool quitAnnounced_ = false;
};

/// Short ways to the current engine's parts.
inline Time& time() { return Engine::current().time(); }
inline Random& random() { return Engine::current().random(); }
inline Input& input() { return Engine::current().input(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }

}  // namespace eng
