#pragma once
// Components that want trigger or contact notifications implement these interfaces next to
// Component. The physics world calls them after each step, on both objects of a pair, and
// once more with an exit when a collider is switched off, its object deactivated or deleted.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

/// What a solid contact reports: the other collider, where they touch and how hard.
struct Collision2D {
  Collider2D* collider = nullptr;       ///< this side's collider
  Collider2D* otherCollider = nullptr;  ///< the other side's collider
  Vec2 point;                           ///< a world contact point (zero on exit)
  Vec2 normal;                          ///< from this side towards the other (zero on exit)
  Vec2 relativeVelocity;                ///< the other's velocity minus this one's
};

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void onTriggerEnter(Collider2D& /*other*/) {}
  /// Every physics step while the two overlap.
  virtual void onTriggerStay(Collider2D& /*other*/) {}
  virtual void onTriggerExit(Collider2D& /*other*/) {}
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void onContactEnter(const Collision2D&) {}
  /// Every physics step while the two touch.
  virtual void onContactStay(const Collision2D&) {}
  virtual void onContactExit(const Collision2D&) {}
};

}  // namespace eng
