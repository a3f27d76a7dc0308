#pragma once
// The placement of a scene object: local position (z is depth), rotation about the view axis
// in degrees counter-clockwise, and scale, relative to the parent object. The map to the world
// is kept between calls and made again only after this transform or a parent changed.
#include "engine/core/Math.h"

namespace eng {

class Object;

/// A 2D affine map with a depth offset: world = m * local.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  float z = 0, zScale = 1;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const;
  Affine inverse() const;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }
  void setLocalScale(float s) { setLocalScale(Vec3{s, s, s}); }

  /// World position; z is the accumulated depth.
  Vec3 position() const;
  void setPosition(Vec3 world);
  void setPosition(Vec2 world) { setPosition(Vec3{world, position().z}); }
  /// World rotation in degrees.
  float rotation() const;
  void setRotation(float degrees);
  /// Product of the scales up the tree (exact without rotated non-uniform parents).
  Vec3 lossyScale() const;

  /// Moves by a world offset.
  void translate(Vec3 delta) { setPosition(position() + delta); }
  /// A local point of this transform in world space.
  Vec2 transformPoint(Vec2 local) const { return world().apply(local); }
  /// A world point in this transform's local space.
  Vec2 inverseTransformPoint(Vec2 world) const { return this->world().inverse().apply(world); }
  /// The local x axis in world space, unit length.
  Vec2 right() const;
  /// The local y axis in world space, unit length.
  Vec2 up() const;

  /// The map from local to world space.
  const Affine& world() const;
  /// The map from this transform's own space to its parent's.
  Affine local() const;

  Object& object() const { return *owner_; }

 private:
  friend class Object;
  /// This transform moved: its world map and those of everything below it are out of date.
  void changed() {
    localDirty_ = true;
    parentMoved();
  }
  void parentMoved();

  Object* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  // Kept maps. A transform whose world map is out of date has only out-of-date ones below it.
  mutable Affine local_;
  mutable Affine world_;
  mutable bool localDirty_ = true;
  mutable bool worldDirty_ = true;
};

}  // namespace eng
