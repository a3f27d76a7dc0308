/*
 * Finds the two keys around a time and blends their values by the earlier key's ease, holding the
 * end values outside the keys.
 */
#include "engine/anim/RigCurve.h"

#include <algorithm>

namespace eng {

float RigCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  const auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const RigKey& k) { return x < k.time; });
  const RigKey& b = *hi;
  const RigKey& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  switch (a.ease) {
    case RigEase::Step: return a.value;
    // Flat at both ends: u = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    case RigEase::Smooth: u = u * u * (3 - 2 * u); break;
    case RigEase::Linear: break;
  }
  return a.value + (b.value - a.value) * u;
}

}  // namespace eng
