#pragma once
// Where a ship can lie on a board: the free-space rule and the computer's draw of a berth. Free
// of the scene, so the rules are tested on their own. Boards are given as `size` × `size` flags
// indexed [y * size + x], row 0 at the top.
#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace Battleships {

/// A ship's first cell and its direction (to the right, or downwards).
struct Berth {
  int x = 0, y = 0;
  bool horizontal = true;
  bool operator==(const Berth&) const = default;
};

/// The `length` cells from (x, y) to the right (or downwards) all lie on the board and are free.
bool HasFreeSpace(const std::vector<bool>& taken, int size, int y, int x, int length, bool horizontal);

/// The computer's berth for a ship: up to `tries` draws of a row c, then of a start d below
/// size - length (a ship never starts where it would just reach the board's far edge; a ship as
/// long as the board starts at 0), lying along row c when it fits there, else down column c
/// when c ≠ d. When every draw fails, a scan of the free berths picks one (those off the far
/// start first); none at all when the ship fits nowhere.
std::optional<Berth> DrawBerth(const std::vector<bool>& taken, int size, int length, eng::Random& random, int tries = 100);

/// Marks the ship's cells taken.
void Occupy(std::vector<bool>& taken, int size, Berth at, int length);

}  // namespace Battleships
