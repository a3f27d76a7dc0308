#pragma once
// The shortest way from the start to the finish of a map, as the arrows that drive it.
#include <vector>

#include "games/Directions/Map.h"

namespace Directions {

/// The fewest arrows that take the truck from the start to the finish without leaving the map
/// or meeting a building; empty when there is no such way (or no start or finish).
std::vector<ArrowType> shortestRoute(const Map& map);

}  // namespace Directions
