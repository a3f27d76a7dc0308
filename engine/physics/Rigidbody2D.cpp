/*
 * Keeps settings and velocities in fields and forwards them to a Box2D body while one exists.
 * Enabling registers the component with the PhysicsWorld service, which is a friend and shares
 * body_. Most setters store the value first and then touch body_ if it is set; applySettings
 * writes the stored settings in one go and finishes with the mass. Angular velocity is in degrees
 * here and in radians inside Box2D, so it is converted on the way in and out.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
// Null once the engine is gone or has no world, so onDisable and onDestroy can skip the removal
// during shutdown.
PhysicsWorld* existingWorld() { return Engine::exists() ? Engine::current().findService<PhysicsWorld>() : nullptr; }
b2BodyType toB2(BodyType t) {
  return t == BodyType::Static ? b2_staticBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::onEnable() { Engine::current().service<PhysicsWorld>().addBody(*this); }
void Rigidbody2D::onDisable() {
  if (auto* w = existingWorld()) w->removeBody(*this, false);
}
void Rigidbody2D::onDestroy() {
  if (auto* w = existingWorld()) w->removeBody(*this, true);
}

void Rigidbody2D::applySettings() {
  if (!body_) return;
  body_->SetType(toB2(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  body_->SetBullet(bullet_);
  // Last on purpose: SetType and SetFixedRotation can make Box2D recompute the mass from the
  // fixtures, which would overwrite mass_.
  applyMass();
}

void Rigidbody2D::applyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  // Starts again from the fixtures, so the scale does not build on an earlier SetMassData. Shapes
  // weighing 2 with mass_ 6 give k = 3, and the inertia triples as well.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) {
    const float k = mass_ / md.mass;
    md.I *= k;  // the same shapes at a scaled density
    md.mass = mass_;
  } else {
    md.mass = mass_;
    md.I = 0;
  }
  body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(BodyType type) {
  type_ = type;
  applySettings();
}
void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  // A sleeping body is not simulated, so without the wake-up it would ignore the new gravity.
  if (body_) body_->SetGravityScale(scale), body_->SetAwake(true);
}
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Rigidbody2D::setVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y}), body_->SetAwake(true);
}
float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngular_; }
void Rigidbody2D::setAngularVelocity(float dps) {
  pendingAngular_ = dps;
  if (body_) body_->SetAngularVelocity(dps * kDegToRad), body_->SetAwake(true);
}
void Rigidbody2D::addForce(Vec2 f, ForceMode mode) {
  // A body may not be built yet, so the world is synced before the push is given up.
  if (!body_) Engine::current().service<PhysicsWorld>().sync();
  if (!body_ || !body_->IsEnabled()) return;
  if (mode == ForceMode::Force) body_->ApplyForceToCenter({f.x, f.y}, true);
  else body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
}
void Rigidbody2D::addTorque(float torque, ForceMode mode) {
  if (!body_ || !body_->IsEnabled()) return;
  if (mode == ForceMode::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}
void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze), applyMass();
}
void Rigidbody2D::setMass(float mass) {
  mass_ = std::max(mass, 1e-4f);
  applyMass();
}
void Rigidbody2D::setLinearDamping(float d) {
  linearDamping_ = std::max(d, 0.f);
  if (body_) body_->SetLinearDamping(linearDamping_);
}
void Rigidbody2D::setAngularDamping(float d) {
  angularDamping_ = std::max(d, 0.f);
  if (body_) body_->SetAngularDamping(angularDamping_);
}
void Rigidbody2D::setBullet(bool on) {
  bullet_ = on;
  if (body_) body_->SetBullet(on);
}
Vec2 Rigidbody2D::position() const { return transform().position().xy(); }

}  // namespace eng
