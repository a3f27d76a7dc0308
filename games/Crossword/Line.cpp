/*
 * Turns pairs of cells into steps and lengths and matches words along them. Direction gives the
 * step, cellsAlong and spells walk it from the first cell, and findWord tries spells from each
 * cell in eight directions. A line of length n covers n + 1 cells, so a three-symbol word needs
 * length 2.
 */
#include "games/Crossword/Line.h"

#include <cstdlib>

namespace Crossword {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

Line Direction(Cell from, Cell to) {
  const int di = to.i - from.i, dj = to.j - from.j;
  if (di == 0) return {0, dj > 0 ? 1 : -1, std::abs(dj)};
  if (dj == 0) return {di > 0 ? 1 : -1, 0, std::abs(di)};
  // From (3, 0) to (1, 2), di is -2 and dj is 2, giving the step (-1, 1) and length 2.
  if (std::abs(di) == std::abs(dj)) return {sign(di), sign(dj), std::abs(dj)};
  return {};
}

std::vector<Cell> cellsAlong(Cell from, Line line) {
  std::vector<Cell> out;
  for (int k = 0; k <= line.length; ++k) out.push_back({from.i + k * line.i, from.j + k * line.j});
  return out;
}

bool spells(Ids grid, Cell from, Line line, std::span<const int> word) {
  if (word.empty() || static_cast<std::size_t>(line.length) + 1 != word.size()) return false;
  for (int k = 0; k <= line.length; ++k) {
    const Cell c{from.i + k * line.i, from.j + k * line.j};
    const std::size_t at = static_cast<std::size_t>(c.i * kCols + c.j);
    // inside() is needed besides the size check: (0, 4) would give index 4, which is the cell (1,
    // 0).
    if (!c.inside() || at >= grid.size() || grid[at] != word[static_cast<std::size_t>(k)]) return false;
  }
  return true;
}

std::vector<std::pair<Cell, Cell>> findWord(Ids grid, std::span<const int> word) {
  std::vector<std::pair<Cell, Cell>> out;
  if (word.empty()) return out;
  const int steps = static_cast<int>(word.size()) - 1;
  constexpr Line kWays[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}};
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kCols; ++j)
      for (Line way : kWays) {
        way.length = steps;
        const Cell from{i, j}, to{i + steps * way.i, j + steps * way.j};
        if (to.inside() && spells(grid, from, way, word)) out.push_back({from, to});
      }
  return out;
}

}  // namespace Crossword
