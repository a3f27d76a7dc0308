#pragma once
// Where a world object is drawn decides which collider a press reaches first. A component that
// knows the object's sorting (a sprite renderer) implements this next to Component; the
// colliders' hit tester reads it from the collider's object.
namespace eng {

class HitSorting {
 public:
  virtual ~HitSorting() = default;
  /// The sorting layer the object is drawn on.
  virtual int hitSortingLayer() const = 0;
  /// The order within that layer.
  virtual int hitSortingOrder() const = 0;
};

}  // namespace eng
