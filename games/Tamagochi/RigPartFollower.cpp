/*
 * Looks the rig part up by name once at start, then copies its pose onto this object's local
 * transform in late update; a failed lookup keeps the index at -1, which leaves the object
 * unmoved.
 */
#include "games/Tamagochi/RigPartFollower.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace Tamagochi {

void RigPartFollower::start() {
  eng::SkeletonAnimation* r = rig.get();
  const eng::RigData* data = r ? r->state().rig().get() : nullptr;
  index_ = data ? data->findPart(part) : -1;
  if (index_ < 0) {
    eng::log::error("RigPartFollower \"{}\": the rig has no part '{}' to follow", object().path(), part);
    return;
  }
  if (auto* sr = get<eng::SpriteRenderer>()) sr->pivot = data->parts[static_cast<std::size_t>(index_)].pivot;
  follow();
}

void RigPartFollower::lateUpdate() { follow(); }

void RigPartFollower::follow() {
  eng::SkeletonAnimation* r = rig.get();
  if (!r || index_ < 0) return;
  const auto& pose = r->state().pose();
  if (static_cast<std::size_t>(index_) >= pose.size()) return;
  // The part's placement in rig space, which is the rig object's own space.
  const eng::Affine& a = pose[static_cast<std::size_t>(index_)];
  // The x axis length gives sx and the determinant over sx gives sy, so a mirrored part gets a
  // negative sy; a=0, b=2, c=-1, d=0 yields sx 2, sy 1 and 90 degrees.
  const float sx = std::hypot(a.a, a.b);
  const float sy = sx > 0 ? (a.a * a.d - a.b * a.c) / sx : 0;
  eng::Transform& t = transform();
  t.setLocalPosition(eng::Vec3{a.tx, a.ty, t.localPosition().z});
  t.setLocalRotation(std::atan2(a.b, a.a) * 57.29578f);
  t.setLocalScale(eng::Vec3{sx, sy, 1});
}

}  // namespace Tamagochi
