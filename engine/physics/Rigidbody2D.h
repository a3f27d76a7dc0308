#pragma once
// A 2D physics body on a scene object. Colliders on the object and its children without a
// nearer body of their own are its fixtures. The body follows the object's transform when the
// game moves it, and the transform follows the body after each physics step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  /// Static, kinematic or dynamic.
  BodyType bodyType() const { return type_; }
  /// Static, kinematic or dynamic.
  void setBodyType(BodyType type);
  /// How strongly gravity pulls this body (1 normal, 0 none).
  float gravityScale() const { return gravityScale_; }
  /// Sets the gravity scale.
  void setGravityScale(float scale);
  /// Linear velocity in world units per second.
  Vec2 velocity() const;
  /// Sets the linear velocity.
  void setVelocity(Vec2 v);
  /// Angular velocity in degrees per second, counter-clockwise.
  float angularVelocity() const;
  /// Sets the angular velocity in degrees per second.
  void setAngularVelocity(float degreesPerSecond);
  /// Pushes at the centre of mass: a force over the next step, or an impulse at once.
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Turns with a torque (Force) or an angular impulse (Impulse).
  void addTorque(float torque, ForceMode mode = ForceMode::Force);
  /// True when the body never turns.
  bool freezeRotation() const { return freezeRotation_; }
  /// Keeps the body from turning, or lets it turn.
  void setFreezeRotation(bool freeze);
  /// The body's total mass; its colliders share it in proportion to their area.
  float mass() const { return mass_; }
  /// Sets the total mass.
  void setMass(float mass);
  /// How quickly the body slows down by itself.
  float linearDamping() const { return linearDamping_; }
  /// Sets the linear damping (0 or more).
  void setLinearDamping(float d);
  /// How quickly the body stops turning by itself.
  float angularDamping() const { return angularDamping_; }
  /// Sets the angular damping (0 or more).
  void setAngularDamping(float d);
  /// Continuous collision against other moving bodies too (walls always get it).
  bool bullet() const { return bullet_; }
  /// Switches continuous collision against moving bodies on or off.
  void setBullet(bool on);
  /// The world position of the body (the transform's, between steps).
  Vec2 position() const;

  /// The Box2D body, or null while disabled. For the physics layer only.
  b2Body* box2dBody() const { return body_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  void applySettings();
  void applyMass();

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1, mass_ = 1, linearDamping_ = 0, angularDamping_ = 0.05f;
  bool freezeRotation_ = false, bullet_ = false;
  Vec2 pendingVelocity_{};
  float pendingAngular_ = 0;
  b2Body* body_ = nullptr;
  std::size_t slot_ = 0;  // index in the world's body list
  std::vector<Id> hung_;  // the colliders whose fixtures hang on this body
  // The pose last written to or read from the transform, to notice when the game moves it.
  Vec2 syncedPosition_{};
  float syncedRotation_ = 0;
};

}  // namespace eng
