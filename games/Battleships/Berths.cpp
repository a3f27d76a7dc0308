/*
 * Tests, draws and marks the cells a ship covers on a flat list of flags. DrawBerth tries random
 * berths through HasFreeSpace and falls back on a full scan; it leaves `taken` unchanged, so the
 * caller has to pass the result to Occupy before drawing the next ship.
 */
#include "games/Battleships/Berths.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Battleships {
namespace {

std::size_t at(int size, int x, int y) { return static_cast<std::size_t>(y * size + x); }

/// The highest start the draws give, plus one: never empty.
int startLimit(int size, int length) { return std::max(1, size - length); }

}  // namespace

// The row comes before the column here, whereas Berth and at() put x first.
bool HasFreeSpace(const std::vector<bool>& taken, int size, int y, int x, int length, bool horizontal) {
  if (x < 0 || y < 0 || length < 1) return false;
  const int endX = horizontal ? x + length - 1 : x, endY = horizontal ? y : y + length - 1;
  // A flag list too short for the board counts as no space.
  if (endX >= size || endY >= size || taken.size() < at(size, size - 1, size - 1) + 1) return false;
  for (int k = 0; k < length; ++k)
    if (taken[horizontal ? at(size, x + k, y) : at(size, x, y + k)]) return false;
  return true;
}

std::optional<Berth> DrawBerth(const std::vector<bool>& taken, int size, int length, eng::Random& random, int tries) {
  if (size < 1 || length < 1 || length > size) return std::nullopt;
  for (int t = 0; t < tries; ++t) {
    const int c = random.range(0, size);
    const int d = random.range(0, startLimit(size, length));
    if (taken[at(size, d, c)]) continue;
    if (HasFreeSpace(taken, size, c, d, length, true)) return Berth{d, c, true};
    // The same two numbers with their roles swapped: c = 2, d = 5 and length 4 try columns 5 to 8
    // of row 2, then rows 5 to 8 of column 2.
    if (c != d && HasFreeSpace(taken, size, d, c, length, false)) return Berth{c, d, false};
  }
  // Every draw failed: look at every berth, the draws' own first, any that fits after them.
  std::vector<Berth> usual, any;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      for (bool horizontal : {true, false}) {
        if (!HasFreeSpace(taken, size, y, x, length, horizontal)) continue;
        // On a board of 10, a ship of 4 starting at 0 to 5 is usual; a start at 6 goes to `any`.
        const int start = horizontal ? x : y;
        (start < startLimit(size, length) ? usual : any).push_back({x, y, horizontal});
      }
  const std::vector<Berth>& pool = usual.empty() ? any : usual;
  if (pool.empty()) return std::nullopt;
  return pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))];
}

void Occupy(std::vector<bool>& taken, int size, Berth b, int length) {
  for (int k = 0; k < length; ++k) {
    const int x = b.horizontal ? b.x + k : b.x, y = b.horizontal ? b.y : b.y + k;
    // Cells off the board are skipped.
    if (x >= 0 && y >= 0 && x < size && y < size) taken[at(size, x, y)] = true;
  }
}

}  // namespace Battleships
