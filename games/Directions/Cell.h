#pragma once
// A cell of the town map, under the map's parent: what it is on the map being played.
#include "engine/core/Component.h"
#include "games/Directions/CellType.h"

namespace Directions {

class Cell : public eng::Component {
 public:
  CellType cellType = CellType::Walkable;
  int index = 0;  ///< c + r × columns
};

}  // namespace Directions
