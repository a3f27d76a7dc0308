#pragma once
// A float curve through keyframes with Hermite tangents, and stepped keys for values that do
// not blend (a sprite name, an active flag).
#include <string>
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;  ///< slopes in value per second
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// A curve through these keys (sorted by time) with smooth automatic tangents.
  AnimationCurve(std::initializer_list<std::pair<float, float>> keys);
  /// Adds a key, keeping the keys sorted by time; a key at the same time is replaced.
  void addKey(Keyframe key);
  void addKey(float time, float value) { addKey(Keyframe{time, value, 0, 0}); }
  /// Gives every key a smooth automatic tangent: inner keys take the slope between their
  /// neighbours, the first and last are flat.
  void smoothTangents();
  /// The value at a time; before the first key the first value, after the last the last.
  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

/// Keys that hold their value until the next key.
template <class T>
class SteppedCurve {
 public:
  void addKey(float time, T value) {
    auto it = keys_.begin();
    while (it != keys_.end() && it->first < time) ++it;
    if (it != keys_.end() && it->first == time) it->second = std::move(value);
    else keys_.insert(it, {time, std::move(value)});
  }
  /// The value of the last key at or before `time` (the first key before it begins).
  const T* evaluate(float time) const {
    if (keys_.empty()) return nullptr;
    const T* v = &keys_.front().second;
    for (const auto& k : keys_)
      if (k.first <= time) v = &k.second;
    return v;
  }
  float duration() const { return keys_.empty() ? 0 : keys_.back().first; }

 private:
  std::vector<std::pair<float, T>> keys_;
};

}  // namespace eng
