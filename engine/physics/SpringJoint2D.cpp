/*
 * Records the spring's settings and raises dirty_ on every change, without touching the Box2D
 * joint here. Enabling adds the component to the PhysicsWorld, and disabling or destroying it
 * takes it out again if the world still exists. Negative lengths, frequencies, stiffnesses and
 * dampings are raised to 0.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
PhysicsWorld* existingWorld() { return Engine::exists() ? Engine::current().findService<PhysicsWorld>() : nullptr; }
}  // namespace

void SpringJoint2D::onEnable() { Engine::current().service<PhysicsWorld>().addJoint(*this); }
void SpringJoint2D::onDisable() {
  if (auto* w = existingWorld()) w->removeJoint(*this);
}
void SpringJoint2D::onDestroy() {
  if (auto* w = existingWorld()) w->removeJoint(*this);
}

void SpringJoint2D::setConnectedBody(Ref<Rigidbody2D> body) { connected_ = body, dirty_ = true; }
void SpringJoint2D::setAnchor(Vec2 local) { anchor_ = local, dirty_ = true; }
void SpringJoint2D::setConnectedAnchor(Vec2 p) { connectedAnchor_ = p, dirty_ = true; }
void SpringJoint2D::setDistance(float d) { distance_ = std::max(d, 0.f), dirty_ = true; }
void SpringJoint2D::setAutoConfigureDistance(bool on) { autoDistance_ = on, dirty_ = true; }
void SpringJoint2D::setFrequency(float hertz, float dampingRatio) {
  frequency_ = std::max(hertz, 0.f);
  dampingRatio_ = std::max(dampingRatio, 0.f);
  // The last of setFrequency and setStiffness to be called decides which pair counts; the other
  // pair keeps its values unused.
  useStiffness_ = false;
  dirty_ = true;
}
void SpringJoint2D::setStiffness(float stiffness, float damping) {
  stiffness_ = std::max(stiffness, 0.f);
  damping_ = std::max(damping, 0.f);
  useStiffness_ = true;
  dirty_ = true;
}

}  // namespace eng
