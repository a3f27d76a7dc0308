/*
 * Holds the settings of the collider shapes and describes them to the physics world as convex
 * pieces. Enabling registers a collider there and disabling or destroying removes it. Changes of
 * shape go through reshape(), which only marks the collider, and the world calls pieces() when it
 * next syncs. Friction and bounciness need no rebuild and are written straight to the live
 * fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/AlphaOutline.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonSplit.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
// Null when the engine or its physics world is not there, for instance during shutdown, so removal
// then does nothing.
PhysicsWorld* existingWorld() { return Engine::exists() ? Engine::current().findService<PhysicsWorld>() : nullptr; }
}  // namespace

void Collider2D::onEnable() { Engine::current().service<PhysicsWorld>().addCollider(*this); }
void Collider2D::onDisable() {
  if (auto* w = existingWorld()) w->removeCollider(*this);
}
// Runs safely after onDisable(), as removeCollider() returns at once for a collider that is not
// registered.
void Collider2D::onDestroy() {
  if (auto* w = existingWorld()) w->removeCollider(*this);
}

void Collider2D::reshape() {
  // An unregistered collider just keeps the flag; addCollider() queues it when it is enabled.
  if (auto* w = existingWorld(); w && registered_) w->markDirty(*this);
  else dirty_ = true;
}
void Collider2D::setTrigger(bool on) {
  if (trigger_ != on) trigger_ = on, reshape();
}
void Collider2D::setOffset(Vec2 offset) { offset_ = offset, reshape(); }
void Collider2D::setFriction(float f) {
  friction_ = std::max(f, 0.f);
  for (b2Fixture* fx : fixtures_) fx->SetFriction(friction_);
}
void Collider2D::setBounciness(float b) {
  bounciness_ = std::clamp(b, 0.f, 1.f);
  for (b2Fixture* fx : fixtures_) fx->SetRestitution(bounciness_);
}

// The body recorded at the last build wins; without one, the nearest body up the hierarchy is the
// answer.
Rigidbody2D* Collider2D::attachedBody() const {
  auto* rb = dynamic_cast<Rigidbody2D*>(Entity::find(bodyOwner_));
  return rb ? rb : getInParent<Rigidbody2D>();
}

bool Collider2D::overlapPoint(Vec2 world) const {
  if (!isActiveAndEnabled()) return false;
  // A pending change is built first, so the test sees the current shape.
  if (dirty_)
    if (auto* w = existingWorld()) w->sync();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({world.x, world.y})) return true;
  return false;
}

void BoxCollider2D::setSize(Vec2 size) {
  // A negative size would mirror the corners; taking the absolute value keeps the order pieces()
  // gives them counter-clockwise.
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  reshape();
}
void BoxCollider2D::pieces(std::vector<Piece>& out) const {
  const float hx = size_.x / 2, hy = size_.y / 2;
  out.push_back({Piece::Polygon, {}, 0, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}});
}

void CircleCollider2D::setRadius(float r) {
  radius_ = std::fabs(r);
  reshape();
}
void CircleCollider2D::pieces(std::vector<Piece>& out) const { out.push_back({Piece::Circle, {}, radius_, {}}); }

void PolygonCollider2D::setPaths(std::vector<std::vector<Vec2>> paths) {
  paths_ = std::move(paths);
  // The split is made once here and cached, so a rebuild after a move to another body or a new
  // scale does not repeat it.
  convex_.clear();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    auto split = polygon::splitConvex(paths_[i]);
    if (split.empty() && paths_[i].size() >= 3)
      log::warn("Physics: outline {} of the polygon collider on '{}' is degenerate or crosses itself; skipped", i,
                object().path());
    for (auto& piece : split) convex_.push_back(std::move(piece));
  }
  reshape();
}

bool PolygonCollider2D::setPathsFromSprite(const std::string& sprite, float unitsWide) {
  outline::AlphaMask mask;
  if (!outline::loadSpriteAlpha(sprite, mask) || mask.width <= 0) return false;
  auto loops = outline::trace(mask);
  if (loops.empty()) {
    log::error("Physics: sprite '{}' has no opaque pixels to outline", sprite);
    return false;
  }
  // Pixels become local units around the image centre: for a 200 by 100 image 2 units wide, k is
  // 0.01 and the corner (200, 100) lands at (1, 0.5).
  const float k = unitsWide / static_cast<float>(mask.width);
  const Vec2 centre{mask.width / 2.f, mask.height / 2.f};
  for (auto& loop : loops)
    for (Vec2& p : loop) p = (p - centre) * k;
  setPaths(std::move(loops));
  return true;
}

void PolygonCollider2D::pieces(std::vector<Piece>& out) const {
  for (const auto& piece : convex_) out.push_back({Piece::Polygon, {}, 0, piece});
}

}  // namespace eng
