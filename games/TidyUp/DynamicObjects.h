#pragma once
// A toy lying about: the child drags it with a finger and lets go. Let go on its own place (a
// bucket toy: on any bucket place) it slides onto its place and stays; anywhere else it goes
// back to where the drag began and may pulse again ("GrowButtAnim") when the child needs a hint.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace TidyUp {

class Controller;
class StaticObjects;

class DynamicObjects : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// The drawing order of a toy under the finger: over every toy on the floor (they take one
  /// order each from 10 up, and a play has at most 20 toys).
  static constexpr int kDragOrder = 40;

  eng::Ref<StaticObjects> stObj;
  int index = 0;
  bool isBucket = false;
  eng::Vec3 initialPos;
  bool moving = false;
  bool isConnected = false;
  int spriteOrder = 0;
  /// The drawing order once put away (a bucket toy sits inside the bucket).
  int placedOrder = 0;

  void onPointerDown(const eng::PointerEventData& e) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

  /// Puts the toy away on its place at once (the developer's tidy-everything key).
  void PutAway();
  /// True while the toy slides onto its place.
  bool gliding() const { return gliding_; }

 protected:
  void awake() override;
  void update() override;

 private:
  void SwitchAnimator(bool on);
  void FollowFinger(eng::Vec2 world);
  /// Slides the toy onto where its place stands (the place itself is gone by then).
  eng::Routine Glide(float seconds);

  eng::Ref<eng::SpriteRenderer> sprite_;
  eng::Ref<eng::Collider2D> collider_;
  eng::Ref<eng::Animator> animator_;
  bool gliding_ = false;
};

}  // namespace TidyUp
