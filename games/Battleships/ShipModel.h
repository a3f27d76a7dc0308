#pragma once
// One kind of ship of the fleet: its length in cells, how many of it each board holds, and the
// pictures of the child's and of Keld's boats of that length.
#include <string>

namespace Battleships {

struct ShipModel {
  std::string sprite;       ///< the child's boat
  std::string enemySprite;  ///< Keld's boat
  int size = 1;             ///< cells in a row
  int amount = 1;           ///< ships of this model per board
};

}  // namespace Battleships
