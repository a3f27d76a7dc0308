#pragma once
// A headless engine for tests: fixed 1/60 s frames, build list filled by the test, and the
// log buffer cleared so each test reads its own lines.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace test {

class Headless : public ::testing::Test {
 protected:
  Headless() {
    eng::log::clear();
    auto p = std::make_unique<eng::HeadlessPlatform>();
    platform = p.get();
    engine = std::make_unique<eng::Engine>(std::move(p));
  }
  /// Runs n frames.
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine->step();
  }
  /// Runs frames until the condition holds or `limit` frames have passed; true if it held.
  template <class F> bool framesUntil(F&& condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      engine->step();
    }
    return condition();
  }
  eng::BuildList& buildList() { return engine->scenes().buildList(); }

  eng::HeadlessPlatform* platform = nullptr;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace test
