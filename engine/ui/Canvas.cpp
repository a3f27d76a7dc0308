/*
 * Derives the scale and canvas rectangle from the current screen size on each call, so a resize
 * needs no update step.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scaleFactor() const {
  const ScreenSize s = Engine::current().platform().screenSize();
  const float rw = s.width / std::max(1.f, referenceResolution.x);
  const float rh = s.height / std::max(1.f, referenceResolution.y);
  const float m = clamp01(matchWidthOrHeight);
  // Blending logarithms lets opposite ratios cancel: at 0.5, ratios of 2 and 0.5 give exp2(0) = 1.
  return std::exp2(std::log2(rw) * (1 - m) + std::log2(rh) * m);
}

Rect Canvas::rect() const {
  const ScreenSize s = Engine::current().platform().screenSize();
  const float k = scaleFactor();
  return {0, 0, s.width / k, s.height / k};
}

void Canvas::awake() {
  Engine::current().service<UiSystem>();
  Engine::current().service<PointerDispatcher>();
}

}  // namespace eng
