/*
 * Searches the grid breadth first, one arrow per step, so the first way found to the finish is a
 * shortest one. The route is then read backwards, from the finish through the cell each one was
 * reached from.
 */
#include "games/Directions/MapSolver.h"

#include <algorithm>
#include <queue>

namespace Directions {

std::vector<ArrowType> shortestRoute(const Map& map) {
  const std::optional<int> start = map.find(CellType::Start), finish = map.find(CellType::Finish);
  const int cells = map.cellCount();
  if (!start || !finish || static_cast<int>(map.cellTypes.size()) != cells) return {};
  // Breadth first from the start; each cell remembers the arrow that first reached it.
  std::vector<int> from(static_cast<std::size_t>(cells), -1);
  std::vector<ArrowType> by(static_cast<std::size_t>(cells), ArrowType::NoneArrow);
  std::queue<int> open;
  // The start is its own predecessor, so it counts as visited; -1 marks a cell not reached yet.
  from[static_cast<std::size_t>(*start)] = *start;
  open.push(*start);
  while (!open.empty() && from[static_cast<std::size_t>(*finish)] < 0) {
    const int at = open.front();
    open.pop();
    for (ArrowType a : kArrows) {
      const std::optional<int> next = stepFrom(at, a, map.columns, cells);
      if (!next || from[static_cast<std::size_t>(*next)] >= 0) continue;
      if (map.cellTypes[static_cast<std::size_t>(*next)] == CellType::NonWalkable) continue;
      from[static_cast<std::size_t>(*next)] = at;
      by[static_cast<std::size_t>(*next)] = a;
      open.push(*next);
    }
  }
  if (from[static_cast<std::size_t>(*finish)] < 0) return {};
  std::vector<ArrowType> route;
  // With the start at 0 and the finish at 2 in one row, the walk visits 2 and 1 and stops at 0,
  // giving two arrows, last one first.
  for (int at = *finish; at != *start; at = from[static_cast<std::size_t>(at)]) route.push_back(by[static_cast<std::size_t>(at)]);
  std::reverse(route.begin(), route.end());
  return route;
}

}  // namespace Directions
