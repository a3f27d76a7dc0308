#pragma once
// Outlines of the opaque parts of an image, for colliders shaped like their sprite.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng::outline {

/// An alpha mask: row 0 is the top row of the image.
struct AlphaMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // width * height
  bool solid(int x, int y, std::uint8_t threshold) const {
    return x >= 0 && y >= 0 && x < width && y < height && alpha[static_cast<std::size_t>(y * width + x)] > threshold;
  }
};

/// The outer outlines of every opaque region, counter-clockwise, in pixels with y up and the
/// origin at the image's lower-left corner; holes are not traced. Each outline is simplified
/// to within `tolerance` pixels.
std::vector<std::vector<Vec2>> trace(const AlphaMask& mask, std::uint8_t threshold = 127, float tolerance = 1.5f);

/// Rasterises assets/art/<sprite>.svg and reads its alpha; false (logged) when it cannot.
bool loadSpriteAlpha(const std::string& sprite, AlphaMask& out);

}  // namespace eng::outline
