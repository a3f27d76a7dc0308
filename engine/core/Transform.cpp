/*
 * Computes the maps between a transform's own space, its parent's and the world, and the world
 * position, rotation and scale. Setters mark maps out of date through parentMoved(); local() and
 * world() rebuild them on the next read. Position goes through the full maps, while rotation and
 * scale are gathered by walking up the parents.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace eng {

// The right-hand map applies first. A parent at (10, 0) turned by 90 degrees takes a child's local
// (2, 0) to (10, 2).
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.z = z + zScale * o.z;
  r.zScale = zScale * o.zScale;
  return r;
}

Affine Affine::inverse() const {
  Affine r;
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  float zs = std::fabs(zScale) < 1e-12f ? 1e-12f : zScale;
  r.zScale = 1 / zs;
  r.z = -z / zs;
  return r;
}

Affine Transform::local() const {
  if (!localDirty_) return local_;
  localDirty_ = false;
  float rad = localRotation_ * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.z = localPosition_.z;
  m.zScale = localScale_.z;
  local_ = m;
  return m;
}

const Affine& Transform::world() const {
  if (worldDirty_) {
    const Object* p = owner_->parent();
    // Reading the parent's map brings every ancestor up to date first, which is what lets
    // parentMoved() stop at a transform already marked.
    world_ = p ? p->transform().world() * local() : local();
    worldDirty_ = false;
  }
  return world_;
}

void Transform::parentMoved() {
  if (worldDirty_) return;  // and so is everything below
  worldDirty_ = true;
  for (std::size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i)->transform().parentMoved();
}

Vec3 Transform::position() const {
  const Affine& m = world();
  return {m.tx, m.ty, m.z};
}

void Transform::setPosition(Vec3 worldPos) {
  Object* p = owner_->parent();
  if (!p) {
    setLocalPosition(worldPos);
    return;
  }
  Affine inv = p->transform().world().inverse();
  Vec2 l = inv.apply(worldPos.xy());
  setLocalPosition({l.x, l.y, inv.z + inv.zScale * worldPos.z});
}

float Transform::rotation() const {
  // The sum is not wrapped: 270 under a parent at 180 gives 450.
  float r = localRotation_;
  for (Object* p = owner_->parent(); p; p = p->parent()) r += p->transform().localRotation();
  return r;
}

void Transform::setRotation(float degrees) {
  Object* p = owner_->parent();
  // Under a parent at 30 degrees, asking for 90 stores a local rotation of 60.
  setLocalRotation(p ? degrees - p->transform().rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Object* p = owner_->parent(); p; p = p->parent()) {
    Vec3 ps = p->transform().localScale();
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

Vec2 Transform::right() const {
  float rad = rotation() * kDegToRad;
  return {std::cos(rad), std::sin(rad)};
}

Vec2 Transform::up() const {
  float rad = rotation() * kDegToRad;
  return {-std::sin(rad), std::cos(rad)};
}

}  // namespace eng
