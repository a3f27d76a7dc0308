/*
 * Keeps each cell's four side flags in step with its neighbours, by two routes. joinNeighbours
 * derives the flags afresh from the whole grid, while SwapCell flips only those around one
 * switched cell. SwapCell must therefore run exactly once for each switch, after isWalkable has
 * changed, as Tap does.
 */
#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

MazeGrid MazeGrid::filled(int colums, int rows) {
  MazeGrid g;
  // A size of zero or less gives an empty grid, which has no start or end.
  if (colums <= 0 || rows <= 0) return g;
  g.colums_ = colums;
  g.rows_ = rows;
  g.cells_.resize(static_cast<std::size_t>(colums) * static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < colums; ++x) {
      WallCell& c = g.at(x, y);
      c.x = x;
      c.y = y;
      if (y == 0) c.wallBot = false;
      if (y == rows - 1) c.wallTop = false;
      if (x == 0) c.wallLeft = false;
      if (x == colums - 1) c.wallRight = false;
    }
  g.CheckSprites();
  return g;
}

void MazeGrid::joinNeighbours() {
  for (WallCell& c : cells_) {
    c.wallRight = isWall(c.x + 1, c.y);
    c.wallLeft = isWall(c.x - 1, c.y);
    c.wallTop = isWall(c.x, c.y + 1);
    c.wallBot = isWall(c.x, c.y - 1);
  }
  CheckSprites();
}

void MazeGrid::CheckSprites() {
  for (WallCell& c : cells_)
    if (!c.isWalkable) c.CheckSprite();
}

void MazeGrid::Tap(int x, int y) {
  if (!contains(x, y)) return;
  WallCell& c = at(x, y);
  c.isWalkable = !c.isWalkable;
  SwapCell(x, y);
}

void MazeGrid::SwapCell(int x, int y) {
  if (!contains(x, y)) return;
  const int i = index(x, y);
  cells_[i].UpdateCell(WallChenage::NonWall);
  if (y < rows_ - 1) cells_[i + colums_].UpdateCell(WallChenage::BottomWall);
  if (y > 0) cells_[i - colums_].UpdateCell(WallChenage::TopWall);
  if (x > 0) cells_[i - 1].UpdateCell(WallChenage::RightWall);
  // The same test as x < colums_ - 1: with 13 columns, x = 12 gives 13 % 13 = 0, so there is no
  // right neighbour.
  if ((x + 1) % colums_ != 0) cells_[i + 1].UpdateCell(WallChenage::LeftWall);
}

std::optional<GridPos> MazeGrid::start() const {
  std::optional<GridPos> found;
  for (const WallCell& c : cells_)
    if (c.isStart) found = GridPos{c.x, c.y};
  return found;
}

std::optional<GridPos> MazeGrid::end() const {
  std::optional<GridPos> found;
  for (const WallCell& c : cells_)
    if (c.isEnd) found = GridPos{c.x, c.y};
  return found;
}

}  // namespace Labyrinth
