#pragma once
// The one seedable source of random numbers, so tests and bots are reproducible.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { setSeed(seed); }
  void setSeed(std::uint32_t seed) { engine_.seed(seed); }
  /// Uniform integer from lo up to but excluding hi; lo when hi <= lo.
  int range(int lo, int hi);
  /// Uniform float from lo to hi, both included.
  float range(float lo, float hi);
  /// Uniform float from 0 to 1, both included.
  float value() { return range(0.f, 1.f); }
  /// A raw 32-bit draw.
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace eng
