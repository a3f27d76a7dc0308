#pragma once
// Keld's aim in a match: after a hit he probes the cells around it, right, left, below and
// above, the first not yet fired at; with none, or after a miss, he hunts at random. Free of the
// scene. `fired` holds `size` × `size` flags indexed [y * size + x].
#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace Battleships {

struct Target {
  int x = 0, y = 0;
  bool probe = false;  ///< next to the last hit, not drawn
  bool operator==(const Target&) const = default;
};

struct Cell2 {
  int x = 0, y = 0;
};

/// The next shot: a probe around `lastHit` when it has a free neighbour, else up to `draws`
/// draws of a row and a column until one was not fired at, else a scan of the cells not fired
/// at. None only when every cell has been fired at.
std::optional<Target> ChooseShot(const std::vector<bool>& fired, int size, std::optional<Cell2> lastHit, eng::Random& random,
                                 int draws = 100);

}  // namespace Battleships
