#pragma once
// One channel of a rig animation: keys in increasing time, each saying how the value goes on
// to the next key (straight, eased in and out, or held).
#include <vector>

namespace eng {

enum class RigEase { Linear, Smooth, Step };

struct RigKey {
  float time = 0;
  float value = 0;
  RigEase ease = RigEase::Linear;  ///< from this key to the next
};

class RigCurve {
 public:
  /// Appends a key; keys must come in increasing time (the loader checks it).
  void addKey(float time, float value, RigEase ease = RigEase::Linear) { keys_.push_back({time, value, ease}); }
  /// The value at a time; before the first key the first value, after the last the last.
  float evaluate(float time) const;
  /// True when the curve has no keys.
  bool empty() const { return keys_.empty(); }
  /// The time of the last key.
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }
  /// The keys in time order.
  const std::vector<RigKey>& keys() const { return keys_; }

 private:
  std::vector<RigKey> keys_;
};

}  // namespace eng
