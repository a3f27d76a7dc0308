#pragma once
// A maze as a grid of cells, row by row from the bottom: cell (x, y) at index x + y × colums.
#include <optional>
#include <vector>

#include "games/Labyrinth/WallCell.h"

namespace Labyrinth {

struct GridPos {
  int x = 0, y = 0;
  bool operator==(const GridPos&) const = default;
};

class MazeGrid {
 public:
  MazeGrid() = default;
  /// A grid of wall cells as the editor lays it out: every side flag set except those facing
  /// out of the grid, and every shape picked.
  static MazeGrid filled(int colums, int rows);

  int colums() const { return colums_; }
  int rows() const { return rows_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < colums_ && y < rows_; }
  WallCell& at(int x, int y) { return cells_[index(x, y)]; }
  const WallCell& at(int x, int y) const { return cells_[index(x, y)]; }
  std::vector<WallCell>& cells() { return cells_; }
  const std::vector<WallCell>& cells() const { return cells_; }
  /// True when (x, y) is inside the grid and a wall.
  bool isWall(int x, int y) const { return contains(x, y) && !at(x, y).isWalkable; }

  /// Sets every side flag from the neighbours (outside the grid counts as no wall), then
  /// re-picks every shape. Used after a grid is read from text.
  void joinNeighbours();
  /// Every cell re-picks its shape from its flags.
  void CheckSprites();

  /// A tap in editing mode: the cell switches between wall and floor, then SwapCell.
  void Tap(int x, int y);
  /// Tells the cell and its four neighbours that (x, y) switched: the cell re-shapes if it is
  /// a wall, each neighbour toggles the flag of the side facing it.
  void SwapCell(int x, int y);

  /// The last start (or end) cell in index order, as the game places the ball and the flag.
  std::optional<GridPos> start() const;
  std::optional<GridPos> end() const;

 private:
  int index(int x, int y) const { return x + y * colums_; }
  int colums_ = 0, rows_ = 0;
  std::vector<WallCell> cells_;
};

}  // namespace Labyrinth
