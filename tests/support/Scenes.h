#pragma once
// Helpers for tests that build scenes in code: load a builder as a scene and find objects.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace test {

/// Puts `build` in the build list under `name` and loads it now as the active scene.
inline eng::Scene* loadScene(eng::Engine& engine, const std::string& name, std::function<void(eng::Scene&)> build) {
  const int index = engine.scenes().buildList().add(name, std::move(build));
  return engine.scenes().loadNow(index);
}

/// An object by path from the roots of the loaded scenes; fails the test when missing.
inline eng::Object& find(eng::Engine& engine, const std::string& path) {
  eng::Object* o = engine.scenes().find(path);
  EXPECT_NE(o, nullptr) << "no object at " << path;
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

}  // namespace test
