/*
 * Finds random spots for buildings on the id grid without closing the way across. DrawPlacement
 * tests a spot with HasSpace, writes it with Place, then lets CheckPath search the grid as it
 * would stand, and wipes the building again if no route is left.
 */
#include "games/BattleshipsWorld/PlacementRules.h"

#include <deque>

namespace BattleshipsWorld {

bool HasSpace(int y, int x, Size2 size, const IdGrid& ids) {
  // Without this test an empty footprint would skip both loops and count as fitting.
  if (size.x < 1 || size.y < 1) return false;
  for (int dy = 0; dy < size.y; ++dy)
    for (int dx = 0; dx < size.x; ++dx)
      if (!ids.inside(y + dy, x + dx) || ids.at(y + dy, x + dx) != 0) return false;
  return true;
}

void Place(int y, int x, Size2 size, IdGrid& ids, int id) {
  for (int dy = 0; dy < size.y; ++dy)
    for (int dx = 0; dx < size.x; ++dx)
      if (ids.inside(y + dy, x + dx)) ids.at(y + dy, x + dx) = id;
}

bool CheckPath(const IdGrid& ids) {
  for (int y = 0; y < ids.rows; ++y)
    if (ids.columns > 0 && ids.at(y, 0) == 0 && GetPathAtY(y, ids)) return true;
  return false;
}

bool GetPathAtY(int y, const IdGrid& ids) {
  if (!ids.inside(y, 0) || ids.at(y, 0) != 0) return false;
  if (ids.columns == 1) return true;  // the first column is the last
  // Every cell is queued at most once, so the search ends after rows × columns steps.
  std::vector<char> visited(ids.cells.size(), 0);
  visited[static_cast<std::size_t>(y * ids.columns)] = 1;
  std::deque<SettedPos> queue{{y, 0}};
  while (!queue.empty()) {
    const SettedPos c = queue.front();
    queue.pop_front();
    for (const auto& d : kAdy) {
      const int ny = c.y + d[0], nx = c.x + d[1];
      // Column 0 can stay closed to the search because CheckPath starts from each free cell there
      // in turn: a route that came back to it is found from the last such cell.
      if (!ids.inside(ny, nx) || nx < 1 || ids.at(ny, nx) != 0) continue;
      char& seen = visited[static_cast<std::size_t>(nx + ny * ids.columns)];
      if (seen) continue;
      seen = 1;
      if (nx == ids.columns - 1) return true;
      queue.push_back({ny, nx});
    }
  }
  return false;
}

bool DrawPlacement(Size2 size, IdGrid& ids, int id, bool checkPath, eng::Random& random, int& y, int& x) {
  if (ids.rows < 1 || ids.columns < 1) return false;
  for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
    const int ty = random.range(0, ids.rows);
    const int tx = random.range(0, ids.columns);
    if (!HasSpace(ty, tx, size, ids)) continue;
    // The id must not be 0, or the route search would still see these cells as free.
    Place(ty, tx, size, ids, id);
    if (!checkPath || CheckPath(ids)) {
      y = ty;
      x = tx;
      return true;
    }
    // HasSpace found these cells all 0, so writing 0 restores the grid exactly.
    Place(ty, tx, size, ids, 0);
  }
  return false;
}

}  // namespace BattleshipsWorld
