/*
 * Fits square cells into a rectangle and centres the grid in it, leaving spare room on the looser
 * axis.
 */
#include "games/Labyrinth/MazeLayout.h"

#include <algorithm>

namespace Labyrinth {

MazeLayout MazeLayout::fit(const MazeGrid& grid, eng::Vec2 centre, eng::Vec2 size) {
  MazeLayout l;
  if (grid.colums() <= 0 || grid.rows() <= 0) {
    l.origin = centre;
    return l;
  }
  l.step = std::min(size.x / grid.colums(), size.y / grid.rows());
  // The origin is the centre of cell (0, 0): 3 cells of step 2 span 4 between centres, so it lies
  // 2 back.
  l.origin = centre - eng::Vec2((grid.colums() - 1) * l.step, (grid.rows() - 1) * l.step) / 2;
  return l;
}

std::vector<eng::Vec2> MazeLayout::centres(const std::vector<GridPos>& path) const {
  std::vector<eng::Vec2> out;
  out.reserve(path.size());
  for (GridPos p : path) out.push_back(centre(p));
  return out;
}

}  // namespace Labyrinth
