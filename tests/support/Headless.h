#pragma once
// A headless engine for tests: fixed 1/60 s frames, build list filled by the test, and the
// log buffer cleared so each test reads its own lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace test {

/// Lines written by test components; it outlives the engine, so hooks run at shutdown can still write.
struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  /// The lines that start with `prefix`, in order.
  std::vector<std::string> with(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};


class Headless : public ::testing::Test {
 protected:
  Headless() {
    eng::log::clear();
    auto p = std::make_unique<eng::HeadlessPlatform>();
    platform = p.get();
    engine = std::make_unique<eng::Engine>(std::move(p));
    // Each test keeps its saved files in a folder of its own, deleted afterwards.
    static int counter = 0;
    dataFolder = std::filesystem::temp_directory_path() /
                 ("quorvalen-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    engine->settings().dataFolder = dataFolder.string();
  }
  ~Headless() override {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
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

  Journal journal;  // declared before the engine so it is deleted after it
  std::filesystem::path dataFolder;
  eng::HeadlessPlatform* platform = nullptr;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace test
