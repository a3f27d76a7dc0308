/*
 * Fits the reference shape into the output, then maps output points back through the stored box,
 * turning y upside down on the way.
 */
#include "engine/platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox fitLetterbox(int outputWidth, int outputHeight, ScreenSize reference, int maxFrameHeight) {
  Letterbox lb;
  const float ow = static_cast<float>(std::max(1, outputWidth)), oh = static_cast<float>(std::max(1, outputHeight));
  const float aspect = static_cast<float>(reference.width) / static_cast<float>(std::max(1, reference.height));
  // Full width is tried first, full height if that is too tall. For 2000×750 and a 1334×750
  // reference, h would be about 1124, so the box becomes 1334×750 at x = 333.
  float w = ow, h = ow / aspect;
  if (h > oh) {
    h = oh;
    w = oh * aspect;
  }
  lb.box = {std::floor((ow - w) / 2), std::floor((oh - h) / 2), std::round(w), std::round(h)};
  float fh = std::min(lb.box.h, static_cast<float>(std::max(1, maxFrameHeight)));
  lb.frame = {std::max(1, static_cast<int>(std::lround(fh * aspect))), std::max(1, static_cast<int>(std::lround(fh)))};
  return lb;
}

Vec2 outputToScreen(const Letterbox& lb, Vec2 output) {
  // An empty box would divide by zero.
  if (lb.box.w <= 0 || lb.box.h <= 0) return {};
  const float u = std::clamp((output.x - lb.box.x) / lb.box.w, 0.f, 1.f);
  const float v = std::clamp((output.y - lb.box.y) / lb.box.h, 0.f, 1.f);
  return {u * lb.frame.width, (1 - v) * lb.frame.height};
}

}  // namespace eng
