#pragma once
// An animation clip: keyframed curves on an object and its descendants (by relative path) and
// named events at given times. Clips are built in code (a scene builder, or at run time).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,  ///< local position
  ScaleX, ScaleY, ScaleZ,           ///< local scale
  Rotation,                         ///< local rotation in degrees
  ColorR, ColorG, ColorB, ColorA,   ///< through AnimationTarget
  Float,                            ///< a named channel through AnimationTarget (a UI fill amount)
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string text;  ///< optional arguments
  float number = 0;
};

/// Components that show what a clip animates beyond the transform (a sprite renderer's colour
/// and sprite, an image's fill amount) implement this next to Component.
class AnimationTarget {
 public:
  virtual ~AnimationTarget() = default;
  virtual Color animatedColor() const { return Color::white(); }
  virtual void setAnimatedColor(Color) {}
  virtual void setAnimatedSprite(const std::string& /*sprite*/) {}
  virtual void setAnimatedFloat(const std::string& /*channel*/, float) {}
};

/// Components that want a clip's events implement this next to Component.
class AnimationEventListener {
 public:
  virtual ~AnimationEventListener() = default;
  virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "clip") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// Animates a property of the object at `path` below the animated one ("" is the object itself).
  void setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve, std::string channel = {});
  /// Switches the object at `path` on or off at given times.
  void setActiveKey(const std::string& path, float time, bool active);
  /// Shows another sprite on the object at `path` from `time`.
  void setSpriteKey(const std::string& path, float time, std::string sprite);
  /// Fires a named event when playback passes `time`.
  void addEvent(AnimationEvent event);
  void addEvent(float time, std::string name) { addEvent(AnimationEvent{time, std::move(name), {}, 0}); }
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Length in seconds: set, or else the last key or event.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }
  bool looping() const { return loop_; }
  void setLooping(bool loop) { loop_ = loop; }

  /// Poses `root` and its descendants at a time of the clip.
  void sample(Object& root, float time) const;

 private:
  struct FloatBinding {
    std::string path;
    AnimatedProperty property;
    std::string channel;
    AnimationCurve curve;
  };
  struct ActiveBinding {
    std::string path;
    SteppedCurve<bool> curve;
  };
  struct SpriteBinding {
    std::string path;
    SteppedCurve<std::string> curve;
  };
  std::string name_;
  std::vector<FloatBinding> floats_;
  std::vector<ActiveBinding> actives_;
  std::vector<SpriteBinding> sprites_;
  std::vector<AnimationEvent> events_;
  float length_ = -1;
  bool loop_ = false;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Playback of one clip: time, speed, looping, and the events passed on the way.
struct ClipCursor {
  AnimationClipPtr clip;
  float time = 0;
  bool loop = false;
  bool started = false;  ///< events at time 0 fire on the first advance
  bool finished = false;
  /// Moves on by `dt` seconds; calls `fire` for each event passed, in order.
  template <class F> void advance(float dt, F&& fire);
};

template <class F> void ClipCursor::advance(float dt, F&& fire) {
  if (!clip || finished) return;
  // Frame times add up in floats: sixty frames of 1/60 s must reach 1 s.
  constexpr float kSlack = 1e-5f;
  const float length = clip->length();
  float from = time, to = time + dt;
  bool inclusive = !started;
  started = true;
  for (int pass = 0; pass < 1000; ++pass) {
    const float end = loop && length > 0 ? std::min(to, length) : to;
    for (const auto& e : clip->events())
      if ((inclusive ? e.time >= from : e.time > from) && e.time <= end + kSlack) fire(e);
    if (!loop || length <= 0 || to < length - kSlack) break;
    to -= length;  // into the next loop, whose events at 0 fire too
    from = 0;
    inclusive = true;
  }
  if (loop && length > 0) time = std::fmod(std::max(to, 0.f), length);
  else if (to >= length - kSlack) time = length, finished = true;
  else time = to;
}

}  // namespace eng
