#pragma once
// Where buildings may stand: the id grid (0 free, otherwise the id of the building on the
// cell), the overlap test, and the free-route rule: after every building some way must still
// lead over free cells from the left column to the right one, so the town never reads as a
// wall across the board.
#include <vector>

#include "engine/core/Random.h"
#include "games/BattleshipsWorld/Records.h"

namespace BattleshipsWorld {

/// Attempts per building before the placement gives up.
inline constexpr int kPlacementAttempts = 1500;

/// An int grid [rows, columns] indexed (y, x).
struct IdGrid {
  IdGrid() = default;
  IdGrid(int rows, int columns) : rows(rows), columns(columns), cells(static_cast<std::size_t>(rows * columns), 0) {}
  int rows = 0, columns = 0;
  std::vector<int> cells;
  bool inside(int y, int x) const { return y >= 0 && y < rows && x >= 0 && x < columns; }
  int& at(int y, int x) { return cells[static_cast<std::size_t>(x + y * columns)]; }
  int at(int y, int x) const { return cells[static_cast<std::size_t>(x + y * columns)]; }
};

/// Steps (dy, dx): right, left, down, up; and the opposite of each.
inline constexpr int kAdy[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
inline constexpr int kInverseAdy[4] = {1, 0, 3, 2};

/// Every cell of the size.x × size.y rectangle with its top-left at (x, y) is inside and free.
bool HasSpace(int y, int x, Size2 size, const IdGrid& ids);
/// Writes `id` into that rectangle.
void Place(int y, int x, Size2 size, IdGrid& ids, int id);
/// Some row with a free cell in column 0 has a route of free cells to the last column.
bool CheckPath(const IdGrid& ids);
/// Breadth-first search over free cells from (0, y), never entering column 0 again: true once a
/// cell of the last column is reached.
bool GetPathAtY(int y, const IdGrid& ids);

/// Where one building of `size` may go: up to kPlacementAttempts random cells (row first, then
/// column), the first that has space and, with `checkPath`, keeps a free route. The id is left
/// written in the grid. False when every attempt failed (the grid is unchanged).
bool DrawPlacement(Size2 size, IdGrid& ids, int id, bool checkPath, eng::Random& random, int& y, int& x);

}  // namespace BattleshipsWorld
