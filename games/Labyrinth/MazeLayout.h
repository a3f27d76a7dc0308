#pragma once
// Where the cells of a maze stand: cell (x, y) is centred at origin + (x × step, y × step).
#include <vector>

#include "engine/core/Math.h"
#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

struct MazeLayout {
  eng::Vec2 origin{0, 0};  // centre of cell (0, 0)
  float step = 1;          // distance between neighbouring cell centres

  /// The largest square cells that fit the grid into a box of this size around this centre.
  static MazeLayout fit(const MazeGrid& grid, eng::Vec2 centre, eng::Vec2 size);

  eng::Vec2 centre(GridPos p) const { return origin + eng::Vec2(p.x * step, p.y * step); }
  /// The centres of a path of cells.
  std::vector<eng::Vec2> centres(const std::vector<GridPos>& path) const;
};

}  // namespace Labyrinth
