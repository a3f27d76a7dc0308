/*
 * Searches outward from the start cell, noting for each cell reached the index of the cell it was
 * reached from, then follows those notes back from the end. The path that results can be thinned
 * to its corners by turningPoints, and turns counts those corners without the two ends.
 */
#include "games/Labyrinth/MazeSolver.h"

#include <algorithm>
#include <deque>

namespace Labyrinth {

std::vector<GridPos> solve(const MazeGrid& grid) {
  auto from = grid.start();
  auto to = grid.end();
  if (!from || !to || !grid.at(from->x, from->y).isWalkable || !grid.at(to->x, to->y).isWalkable) return {};
  const int w = grid.colums();
  auto idx = [w](GridPos p) { return p.x + p.y * w; };
  std::vector<int> previous(grid.cells().size(), -2);  // -2 unseen, -1 the start
  std::deque<GridPos> open{*from};
  previous[idx(*from)] = -1;
  static const GridPos steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  while (!open.empty()) {
    GridPos p = open.front();
    open.pop_front();
    if (p == *to) break;
    for (GridPos s : steps) {
      GridPos n{p.x + s.x, p.y + s.y};
      if (!grid.contains(n.x, n.y) || !grid.at(n.x, n.y).isWalkable || previous[idx(n)] != -2) continue;
      // Marked when queued, not when taken out, so a cell joins the queue at most once and keeps
      // its shortest link.
      previous[idx(n)] = idx(p);
      open.push_back(n);
    }
  }
  if (previous[idx(*to)] == -2) return {};
  std::vector<GridPos> path;
  // Undoes idx: with w = 5, index 13 is (3, 2). The walk runs from end to start, hence the
  // reverse.
  for (int i = idx(*to); i != -1; i = previous[i]) path.push_back({i % w, i / w});
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<GridPos> turningPoints(const std::vector<GridPos>& path) {
  if (path.size() <= 2) return path;
  std::vector<GridPos> out{path.front()};
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    GridPos a = path[i - 1], b = path[i], c = path[i + 1];
    // For (0,0), (1,0), (1,1) the step in is (1,0) and the step out (0,1), so the middle cell is
    // kept.
    if (b.x - a.x != c.x - b.x || b.y - a.y != c.y - b.y) out.push_back(b);
  }
  out.push_back(path.back());
  return out;
}

int turns(const std::vector<GridPos>& path) {
  auto t = turningPoints(path);
  return t.size() < 2 ? 0 : static_cast<int>(t.size()) - 2;
}

}  // namespace Labyrinth
