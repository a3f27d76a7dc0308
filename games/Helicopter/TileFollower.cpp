/*
 * Copies a strip tile's x onto this object, leaving its own height and depth alone.
 */
#include "games/Helicopter/TileFollower.h"

#include "engine/core/Object.h"
#include "presentation/Parallax.h"

namespace Helicopter {

void TileFollower::lateUpdate() {
  const Parallax* strip = layer.get();
  // The row keeps its place until the strip reports ready.
  if (!strip || !strip->ready) return;
  const eng::Object* tile = followCopy ? strip->copy() : &strip->object();
  if (!tile) return;
  const eng::Vec3 at = transform().position();
  transform().setPosition(eng::Vec3{tile->transform().position().x, at.y, at.z});
}

}  // namespace Helicopter
