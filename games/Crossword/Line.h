#pragma once
// Straight lines on the 4 x 4 grid: the line a trace makes from its first cell to the last one
// the finger entered, the cells along it, and whether they spell the word in tracing order.
#include <optional>
#include <span>
#include <vector>

namespace Crossword {

inline constexpr int kRows = 4, kCols = 4;
inline constexpr int kWordLength = 3;

/// A cell, (i, j) = (row, column); row 0 is the top row, column 0 the leftmost.
struct Cell {
  int i = 0, j = 0;
  bool operator==(const Cell&) const = default;
  bool inside() const { return i >= 0 && i < kRows && j >= 0 && j < kCols; }
};

/// A step from cell to cell (each of i and j is -1, 0 or 1) and how many steps there are.
struct Line {
  int i = 0, j = 0, length = 0;
};

/// The line from `from` to `to`: along the row, else the column, else the diagonal when the two
/// lie on one; otherwise no line at all (all zero). Diagonals count whatever the game deals.
Line Direction(Cell from, Cell to);

/// The `length` + 1 cells of the line from `from`.
std::vector<Cell> cellsAlong(Cell from, Line line);

/// The symbol ids of the grid, row by row, as the cells show them.
using Ids = std::span<const int>;

/// True when the cells from `from` along `line` hold the word, first cell first.
bool spells(Ids grid, Cell from, Line line, std::span<const int> word);

/// Every straight line of the grid, in either direction, that spells the word: where a finger
/// that knows the word would start and the cell it would end on. Empty when there is none.
std::vector<std::pair<Cell, Cell>> findWord(Ids grid, std::span<const int> word);

}  // namespace Crossword
