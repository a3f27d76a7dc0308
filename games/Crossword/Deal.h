#pragma once
// A puzzle dealt: symbols for the sixteen cells, and the line the word hides on, with the way
// the word must be traced and the way the tutorial hand shows it.
#include <array>
#include <vector>

#include "games/Crossword/Line.h"

namespace eng {
class Random;
}

namespace Crossword {

/// A symbol occurs at most this often in one grid.
inline constexpr int kMaxRepeats = 6;

/// The ids of `cells` cells, row by row, each drawn uniformly from the symbols [0, symbolCount)
/// that are still under kMaxRepeats in this grid. When none is (fewer than three symbols cannot
/// fill sixteen cells) the cap is lifted for the rest of the deal and `capLifted` says so; with no
/// symbol at all the deal is empty.
std::vector<int> dealSymbols(int symbolCount, int cells, eng::Random& random, bool* capLifted = nullptr);

/// Where the word hides and how it is traced.
struct WordLine {
  /// The three cells of the line in reading order: top to bottom, left to right.
  std::array<Cell, kWordLength> cells{};
  /// The word reads from the line's end: it is traced from cells[2] to cells[0].
  bool backwards = false;
  /// Where tracing starts and ends: the word's first symbol, then its last.
  Cell traceFrom() const { return backwards ? cells[kWordLength - 1] : cells[0]; }
  Cell traceTo() const { return backwards ? cells[0] : cells[kWordLength - 1]; }
};

/// Draws the line as the game hides its word: backwards (when `reverse`) on a draw of 0 from
/// {0, 1}; a line a from [0, 4); the diagonal from the top left for a = 0 (when `diagonal`),
/// else column a (when `vertical` and a draw of 1 from {0, 1}), else row a.
WordLine hideWord(bool reverse, bool diagonal, bool vertical, eng::Random& random);

/// The word: the ids of the line's cells in tracing order.
std::vector<int> wordOf(const std::vector<int>& grid, const WordLine& line);

}  // namespace Crossword
