#pragma once
// RenderTexture: an off-screen target a camera draws into, shown by a UI raw image.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class RenderTexture {
 public:
  RenderTexture(int width, int height) : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  /// Which frame last drew into it (0: never).
  std::uint64_t drawnVersion = 0;

 private:
  int width_, height_;
};

}  // namespace eng
