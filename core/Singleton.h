#pragma once
// Singleton<T>: a component of which one instance is registered per run. A second instance
// deletes its own object; the registered one survives scene loads when it is a root object
// and gets OnAwakeCallback() once. The registry lives with the engine, so a run (and every
// test engine) starts empty; an entry is never removed, and reads as none once its object is
// deleted.
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class SingletonRegistry : public eng::Service {
 public:
  explicit SingletonRegistry(eng::Engine& engine);
  ~SingletonRegistry() override;
  SingletonRegistry(const SingletonRegistry&) = delete;
  SingletonRegistry& operator=(const SingletonRegistry&) = delete;

  std::mutex Lock;
  std::map<std::type_index, eng::Ref<eng::Component>> entries;
  bool quitting = false;

 private:
  eng::Engine& engine_;
};

template <class T>
class Singleton : public eng::Component {
 public:
  /// The registered instance, or none (also once the application is quitting).
  static T* Instance() {
    if (!eng::Engine::exists()) return nullptr;
    SingletonRegistry& reg = eng::Engine::current().service<SingletonRegistry>();
    if (reg.quitting) return nullptr;
    std::lock_guard guard(reg.Lock);
    auto it = reg.entries.find(std::type_index(typeid(T)));
    return it == reg.entries.end() ? nullptr : it->second.template as<T>();
  }
  /// True once the application quits.
  static bool Quitting() {
    return eng::Engine::exists() && eng::Engine::current().service<SingletonRegistry>().quitting;
  }

 protected:
  /// Start-up of the registered instance; runs once.
  virtual void OnAwakeCallback() {}

  void awake() final {
    SingletonRegistry& reg = eng::Engine::current().service<SingletonRegistry>();
    if (reg.quitting) return;
    {
      std::lock_guard guard(reg.Lock);
      if (reg.entries.contains(std::type_index(typeid(T)))) {
        object().destroy();
        return;
      }
      reg.entries.emplace(std::type_index(typeid(*this)), eng::Ref<eng::Component>(*this));
      if (!object().parent()) eng::Engine::current().scenes().keepAcrossLoads(object());
    }
    OnAwakeCallback();
  }
};
