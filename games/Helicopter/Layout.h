#pragma once
// Where things stand in the flight's world: the view is 13.34 x 7.5 units about the origin, the
// helicopter flies between the ground and the top of the view, and the strips come round again
// past the wrap zone just beyond the view's right edge.
#include "games/Helicopter/FlightFile.h"

namespace Helicopter {

/// The top of the ground strip, where the floor stops the helicopter.
inline constexpr float kGroundTop = -2.95f;
/// Where the town's buildings stand, and the far hills' foot.
inline constexpr float kTownBase = -2.7f, kHillsBase = -2.85f;
/// The top of the view: the ceiling.
inline constexpr float kViewTop = 3.75f;
/// The top of the sky begins this high; up there the world slows.
inline constexpr float kTopSkyFrom = 3.25f;
/// The wrap zone's x: things that reach it moving left come round again, out of sight.
inline constexpr float kRespawnX = 9.4f;
/// Where the helicopter starts, above the ground.
inline constexpr float kHeliStartY = 0.6f;
/// The buildings' and the mountains' wrap sensors stand at their left edges, this far left of
/// their middles: they take their new pictures only once they are wholly out of sight.
inline constexpr float kBuildingSensor = -1.6f, kMountainsSensor = -4.1f;

/// The world units a thing standing `x` from the middle of tile `tile` of a strip travels before
/// it first reaches the wrap zone (sensor `sensor` from its middle); then again every two tiles.
inline float firstPass(Spot s, float sensor) {
  const float start = (s.tile == Tile::A ? 0.f : kTileLength) + s.x + sensor;
  return start > kRespawnX ? start - kRespawnX : start + 2 * kTileLength - kRespawnX;
}

}  // namespace Helicopter
