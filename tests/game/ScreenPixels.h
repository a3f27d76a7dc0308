#pragma once
// What the screens tests share: two colours compared as an eye would, and where a test's
// screenshot goes (screenshots/ under the test's working folder).
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace test {

/// Every channel of `a` within `tolerance` of `b`'s.
inline bool near(eng::Color a, eng::Color b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

/// The path for the screenshot `name`, its folder made.
inline std::string shot(const std::string& name) {
  std::filesystem::create_directories("screenshots");
  return (std::filesystem::path("screenshots") / name).string();
}

}  // namespace test
