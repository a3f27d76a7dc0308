/*
 * Picks Keld's next cell in up to three stages, each used when the one before finds nothing:
 * neighbours of the last hit, random draws, then a list of the open cells.
 */
#include "games/Battleships/EnemyIA.h"

#include <array>

#include "engine/core/Random.h"

namespace Battleships {
namespace {

bool freeCell(const std::vector<bool>& fired, int size, int x, int y) {
  // The bounds come first, as they guard the index; neighbours off the board are thus simply not
  // free.
  return x >= 0 && y >= 0 && x < size && y < size && !fired[static_cast<std::size_t>(y * size + x)];
}

}  // namespace

std::optional<Target> ChooseShot(const std::vector<bool>& fired, int size, std::optional<Cell2> lastHit, eng::Random& random,
                                 int draws) {
  if (size < 1 || fired.size() < static_cast<std::size_t>(size * size)) return std::nullopt;
  if (lastHit) {
    const int x = lastHit->x, y = lastHit->y;
    const std::array<Cell2, 4> around = {{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
    for (const Cell2& c : around)
      if (freeCell(fired, size, c.x, c.y)) return Target{c.x, c.y, true};
  }
  for (int k = 0; k < draws; ++k) {
    const int row = random.range(0, size);
    const int column = random.range(0, size);
    if (freeCell(fired, size, column, row)) return Target{column, row, false};
  }
  // Draws may keep missing when few cells are open, so the rest are listed and one draw among them
  // surely succeeds.
  std::vector<Cell2> left;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (freeCell(fired, size, x, y)) left.push_back({x, y});
  if (left.empty()) return std::nullopt;
  const Cell2 c = left[static_cast<std::size_t>(random.range(0, static_cast<int>(left.size())))];
  return Target{c.x, c.y, false};
}

}  // namespace Battleships
