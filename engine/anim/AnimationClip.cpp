/*
 * Stores keyframes by relative object path and turns a time into a pose. Curves and events are
 * added while the clip is built, and sample() then evaluates each binding at the given time and
 * writes the result to the transform, the animation targets or the active flag. It neither wraps
 * nor clamps the time and fires no events; the playback cursor does that work.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

// A binding is identified by path, property and channel together, so setting the same three again
// replaces the curve instead of adding a rival one.
void AnimationClip::setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve, std::string channel) {
  for (auto& b : floats_)
    if (b.path == path && b.property == property && b.channel == channel) {
      b.curve = std::move(curve);
      return;
    }
  floats_.push_back({path, property, std::move(channel), std::move(curve)});
}

void AnimationClip::setActiveKey(const std::string& path, float time, bool active) {
  for (auto& b : actives_)
    if (b.path == path) return b.curve.addKey(time, active);
  actives_.push_back({path, {}});
  actives_.back().curve.addKey(time, active);
}

void AnimationClip::setSpriteKey(const std::string& path, float time, std::string sprite) {
  for (auto& b : sprites_)
    if (b.path == path) return b.curve.addKey(time, std::move(sprite));
  sprites_.push_back({path, {}});
  sprites_.back().curve.addKey(time, std::move(sprite));
}

void AnimationClip::addEvent(AnimationEvent event) {
  // Keeps the events sorted by time, which the cursor relies on to fire them in order. Events with
  // equal times stay in the order added: with events at 0, 0.5 and 1, another at 0.5 goes in at
  // index 2.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

float AnimationClip::length() const {
  // A negative stored length means none was set. The length is then the latest end found: curves
  // lasting 1.2 s with an event at 1.5 s give 1.5, and an empty clip gives 0.
  if (length_ >= 0) return length_;
  float l = 0;
  for (const auto& b : floats_) l = std::max(l, b.curve.duration());
  for (const auto& b : actives_) l = std::max(l, b.curve.duration());
  for (const auto& b : sprites_) l = std::max(l, b.curve.duration());
  for (const auto& e : events_) l = std::max(l, e.time);
  return l;
}

namespace {
Object* resolve(Object& root, const std::string& path) { return path.empty() ? &root : root.find(path); }
// AnimationTarget sits beside Component in a class's bases, so the cast finds the components that
// implement it, and several on one object all receive the value.
template <class F> void eachTarget(Object& o, F&& f) {
  for (const auto& c : o.components())
    if (auto* t = dynamic_cast<AnimationTarget*>(c.get())) f(*t);
}
}  // namespace

void AnimationClip::sample(Object& root, float t) const {
  for (const auto& b : floats_) {
    Object* o = resolve(root, b.path);
    // A path that finds no object is skipped, so the rest of the clip still plays on a hierarchy
    // lacking that part.
    if (!o) continue;
    const float v = b.curve.evaluate(t);
    Transform& tr = o->transform();
    // The current vectors are read afresh for each binding and one component is replaced, so
    // separate X and Y curves combine and axes without a curve keep their value.
    Vec3 p = tr.localPosition(), s = tr.localScale();
    switch (b.property) {
      case AnimatedProperty::PositionX: p.x = v, tr.setLocalPosition(p); break;
      case AnimatedProperty::PositionY: p.y = v, tr.setLocalPosition(p); break;
      case AnimatedProperty::PositionZ: p.z = v, tr.setLocalPosition(p); break;
      case AnimatedProperty::ScaleX: s.x = v, tr.setLocalScale(s); break;
      case AnimatedProperty::ScaleY: s.y = v, tr.setLocalScale(s); break;
      case AnimatedProperty::ScaleZ: s.z = v, tr.setLocalScale(s); break;
      case AnimatedProperty::Rotation: tr.setLocalRotation(v); break;
      case AnimatedProperty::ColorR:
      case AnimatedProperty::ColorG:
      case AnimatedProperty::ColorB:
      case AnimatedProperty::ColorA:
        eachTarget(*o, [&](AnimationTarget& target) {
          // Colour channels work the same way: the target's present colour is read back and one
          // channel changed. A target that does not override animatedColor() supplies white for
          // the others.
          Color c = target.animatedColor();
          if (b.property == AnimatedProperty::ColorR) c.r = v;
          else if (b.property == AnimatedProperty::ColorG) c.g = v;
          else if (b.property == AnimatedProperty::ColorB) c.b = v;
          else c.a = v;
          target.setAnimatedColor(c);
        });
        break;
      case AnimatedProperty::Float:
        eachTarget(*o, [&](AnimationTarget& target) { target.setAnimatedFloat(b.channel, v); });
        break;
    }
  }
  // A null result from the curve means there is nothing to apply, and the target keeps the sprite
  // it has.
  for (const auto& b : sprites_)
    if (Object* o = resolve(root, b.path))
      if (const std::string* sprite = b.curve.evaluate(t))
        eachTarget(*o, [&](AnimationTarget& target) { target.setAnimatedSprite(*sprite); });
  // Active flags come last, so an object switched on here already has its pose, colour and sprite
  // for this time. setActive is called only on a real change, not on every sample.
  for (const auto& b : actives_)
    if (Object* o = resolve(root, b.path))
      if (const bool* on = b.curve.evaluate(t); on && o->activeSelf() != *on) o->setActive(*on);
}

}  // namespace eng
