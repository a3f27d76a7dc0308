#pragma once
// Colliders: the shapes of a body. Box, circle and polygon (split into convex pieces), with
// an offset, solid or trigger. A collider uses the nearest Rigidbody2D on its object or a
// parent; without one it is static and follows its own transform. Tag and layer come from
// the object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  /// True when the collider reports overlaps instead of stopping things.
  bool isTrigger() const { return trigger_; }
  /// A trigger reports overlaps and stops nothing.
  void setTrigger(bool on);
  /// The shape's offset in the object's local space.
  Vec2 offset() const { return offset_; }
  /// Moves the shape in the object's local space.
  void setOffset(Vec2 offset);
  /// Friction against other colliders (0 slides freely).
  float friction() const { return friction_; }
  /// Sets the friction (0 or more).
  void setFriction(float f);
  /// Restitution: 0 does not bounce, 1 bounces back fully.
  float bounciness() const { return bounciness_; }
  /// Sets the bounciness (0 to 1).
  void setBounciness(float b);
  /// The body this collider moves with, or null for a static collider.
  Rigidbody2D* attachedBody() const;
  /// True when the world point lies inside the collider.
  bool overlapPoint(Vec2 world) const;
  /// True while the collider is in the physics world (enabled on an active object).
  bool inWorld() const { return !fixtures_.empty(); }

 protected:
  /// The convex pieces of this shape in the object's local space (before the offset).
  struct Piece {
    enum Kind { Circle, Polygon } kind = Polygon;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;  // convex, counter-clockwise, at most 8
  };
  virtual void pieces(std::vector<Piece>& out) const = 0;
  /// Asks for the shape to be rebuilt at the next step (after a size change).
  void reshape();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  bool trigger_ = false;
  Vec2 offset_{};
  float friction_ = 0.4f, bounciness_ = 0;
  bool dirty_ = true;           // queued for building (or waiting to be registered)
  bool registered_ = false;
  std::size_t slot_ = 0;        // index in the world's collider list while registered
  std::size_t hungSlot_ = 0;    // index in its body's list of colliders while it hangs on one
  b2Body* ownBody_ = nullptr;  // the static body of a collider with no Rigidbody2D
  b2Body* body_ = nullptr;     // the body its fixtures hang on
  Id bodyOwner_{};             // the Rigidbody2D it hangs on (none: its own static body)
  std::vector<b2Fixture*> fixtures_;
  int sequence_ = 0;           // registration order, later is on top for equal depth
  Vec2 syncedPosition_{};
  float syncedRotation_ = 0;
  float syncedLinear_[4] = {1, 0, 0, 1};
  Vec2 builtScale_{1, 1};
};

class BoxCollider2D : public Collider2D {
 public:
  /// Width and height in the object's local space.
  Vec2 size() const { return size_; }
  /// Sets the width and height.
  void setSize(Vec2 size);

 protected:
  void pieces(std::vector<Piece>& out) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  /// Radius in the object's local space.
  float radius() const { return radius_; }
  /// Sets the radius.
  void setRadius(float r);

 protected:
  void pieces(std::vector<Piece>& out) const override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
 public:
  /// One or more outlines in local space (any winding, concave allowed); replaces the old ones.
  void setPaths(std::vector<std::vector<Vec2>> paths);
  /// One outline in local space; replaces the old ones.
  void setPath(std::vector<Vec2> path) { setPaths({std::move(path)}); }
  /// The outlines as given.
  const std::vector<std::vector<Vec2>>& paths() const { return paths_; }
  /// Takes the outline of a sprite (assets/art/<name>.svg) traced from its alpha; the sprite
  /// is `unitsWide` world units wide with its pivot at the centre. False (logged) on failure.
  bool setPathsFromSprite(const std::string& sprite, float unitsWide);

 protected:
  void pieces(std::vector<Piece>& out) const override;

 private:
  std::vector<std::vector<Vec2>> paths_;
  std::vector<std::vector<Vec2>> convex_;  // cached split of paths_
};

}  // namespace eng
