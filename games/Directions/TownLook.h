#pragma once
// What the town is drawn with, shared by the game and the editor: the background, the road
// tile, the building pictures and the map's place on the screen.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace eng {
class Object;
}

namespace Directions {

struct Map;

/// The camera and the town's background; returns the background (the map's parent goes under it).
eng::Object& buildCameraAndBackground();
/// The ten building pictures, all different.
std::vector<std::string> buildingPictures();
inline const std::string kRoadSprite = "directions/road";
/// Where cell (0, 0) stands so that a map of this size sits centred on the map's place.
eng::Vec3 mapOrigin(const Map& map);
/// A map cell: the road tile (or a building picture), sized to the map's cells.
eng::Template cellTemplate(eng::Vec2 size);

}  // namespace Directions
