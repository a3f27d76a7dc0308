#pragma once
// A spring between this object's Rigidbody2D and a connected body (or a fixed world point when
// there is none). It pulls towards `distance` with a stiffness given either as a frequency
// and damping ratio or directly; switching the component off lets go.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Joint;

namespace eng {

class Rigidbody2D;

class SpringJoint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody() const { return connected_; }
  /// The other end; none ties the spring to the world point `connectedAnchor`.
  void setConnectedBody(Ref<Rigidbody2D> body);
  /// Where the spring holds this body, in its local space.
  void setAnchor(Vec2 local);
  /// Where it holds the connected body, in that body's local space (world space without one).
  void setConnectedAnchor(Vec2 p);
  float distance() const { return distance_; }
  /// The rest length; ignored while autoConfigureDistance is on (the length at creation).
  void setDistance(float d);
  void setAutoConfigureDistance(bool on);
  /// Springiness as an oscillation frequency in hertz and a damping ratio (0 bouncy, 1 critical).
  void setFrequency(float hertz, float dampingRatio);
  /// Springiness as a stiffness (N/m) and a damping (N·s/m).
  void setStiffness(float stiffness, float damping);
  float frequency() const { return frequency_; }
  float dampingRatio() const { return dampingRatio_; }

  /// The Box2D joint, or null while it is not built. For the physics layer only.
  b2Joint* box2dJoint() const { return joint_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody2D> connected_;
  Vec2 anchor_{}, connectedAnchor_{};
  float distance_ = 0;
  bool autoDistance_ = false;
  float frequency_ = 2, dampingRatio_ = 0.7f;
  float stiffness_ = 0, damping_ = 0;
  bool useStiffness_ = false;
  bool dirty_ = true;
  b2Joint* joint_ = nullptr;
};

}  // namespace eng
