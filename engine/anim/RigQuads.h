#pragma once
// Where each part of a posed rig is drawn: its current picture at its natural size (in rig
// units), its pivot on the part's origin, in the rig's drawing order.
#include <string>

#include "engine/anim/SkeletonState.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

/// Calls f(sprite, size, placement) for each part that shows a picture: its natural size in rig
/// units, and the map from the picture's own space (centred, in rig units) through `base` (rig
/// space to the target space).
template <class F> void forEachRigQuad(const SkeletonState& state, const Affine& base, F&& f) {
  const RigPtr& rig = state.rig();
  if (!rig) return;
  const auto& pose = state.pose();
  for (int part : state.drawOrder()) {
    const RigPart& p = rig->parts[static_cast<std::size_t>(part)];
    const std::string& sprite = state.sprite(part);
    const SpriteInfo* info = sprite.empty() ? nullptr : SpriteLibrary::shared().info(sprite);
    if (!info) continue;
    // The quad's origin is the picture's centre; the part's origin is its pivot.
    const Vec2 size = info->size();
    Affine centre;
    centre.tx = (0.5f - p.pivot.x) * size.x;
    centre.ty = (0.5f - p.pivot.y) * size.y;
    f(sprite, size, base * pose[static_cast<std::size_t>(part)] * centre);
  }
}

}  // namespace eng
