/*
 * Deals a grid as a flat, row-by-row list of ids, and separately draws a line of three cells on
 * it. wordOf then reads the ids under that line, so the word comes out of the dealt grid and is
 * not written into it. Both draws use the caller's generator, so their order affects the result.
 */
#include "games/Crossword/Deal.h"

#include "engine/core/Random.h"

namespace Crossword {

std::vector<int> dealSymbols(int symbolCount, int cells, eng::Random& random, bool* capLifted) {
  if (capLifted) *capLifted = false;
  std::vector<int> out;
  if (symbolCount <= 0 || cells <= 0) return out;
  std::vector<int> counts(static_cast<std::size_t>(symbolCount), 0);
  std::vector<int> open;  // the symbols still under the cap, drawn from without retrying
  bool capped = true;
  for (int cell = 0; cell < cells; ++cell) {
    open.clear();
    for (int id = 0; id < symbolCount; ++id)
      if (!capped || counts[static_cast<std::size_t>(id)] < kMaxRepeats) open.push_back(id);
    // With two symbols the first twelve cells use up the cap; the thirteenth finds nothing open,
    // and with capped false the whole range stays open from then on.
    if (open.empty()) {
      capped = false;
      if (capLifted) *capLifted = true;
      for (int id = 0; id < symbolCount; ++id) open.push_back(id);
    }
    const int id = open[static_cast<std::size_t>(random.range(0, static_cast<int>(open.size())))];
    ++counts[static_cast<std::size_t>(id)];
    out.push_back(id);
  }
  return out;
}

WordLine hideWord(bool reverse, bool diagonal, bool vertical, eng::Random& random) {
  WordLine w;
  w.backwards = reverse && random.range(0, 2) == 0;
  const int a = random.range(0, 4);
  const bool onDiagonal = a == 0 && diagonal;
  const bool inColumn = !onDiagonal && vertical && random.range(0, 2) == 1;
  for (int k = 0; k < kWordLength; ++k)
    w.cells[static_cast<std::size_t>(k)] = onDiagonal ? Cell{k, k} : inColumn ? Cell{k, a} : Cell{a, k};
  return w;
}

std::vector<int> wordOf(const std::vector<int>& grid, const WordLine& line) {
  std::vector<int> word;
  for (const Cell& c : line.cells) {
    const std::size_t at = static_cast<std::size_t>(c.i * kCols + c.j);
    // One cell past the end of the grid gives an empty word, not a shortened one.
    if (at >= grid.size()) return {};
    if (line.backwards)
      word.insert(word.begin(), grid[at]);
    else
      word.push_back(grid[at]);
  }
  return word;
}

}  // namespace Crossword
