/*
 * Keeps keyframes sorted by time and blends between two neighbours with a cubic Hermite. Keys go
 * in by binary search, tangents are set in a separate pass over the finished list, and evaluation
 * relies on the sorted order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::initializer_list<std::pair<float, float>> keys) {
  for (const auto& [t, v] : keys) addKey(t, v);
  // Inner tangents need both neighbours, so they wait until every key is in.
  smoothTangents();
}

void AnimationCurve::addKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) *it = key;
  else keys_.insert(it, key);
}

void AnimationCurve::smoothTangents() {
  const std::size_t n = keys_.size();
  for (std::size_t i = 0; i < n; ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < n) {
      // Keys (0, 0), (1, 5) and (2, 4) give the middle one a slope of (4 - 0) / (2 - 0) = 2.
      const float dt = keys_[i + 1].time - keys_[i - 1].time;
      slope = dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per second while s runs from 0 to 1, so dt scales them to the segment
  // below.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
