#pragma once
// The records the coordinates game keeps: a kind of building, one building placed on the grid,
// and one occupied cell still to be found. Coordinates are (x, y): x the column from the left,
// y the row from the top.
#include <string>

#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace BattleshipsWorld {

class Placed;

/// Columns and rows.
struct Size2 {
  int x = 1, y = 1;
  bool operator==(const Size2&) const = default;
};

/// One kind of building: its footprint, its picture and how many of it are hidden.
struct Piece {
  std::string name;  ///< for log lines and tests
  Size2 size{1, 1};
  std::string sprite;
  int amount = 1;
};

/// One building on the grid.
struct Placement {
  eng::Ref<eng::Object> buildingObject;
  eng::Ref<Placed> script;
  Piece piece;
  int id = -1;  ///< 1-based; also its value in the id grid
  int x = 0, y = 0;  ///< top-left cell
  int hits = 0;      ///< its cells not found yet
};

/// An occupied cell still to be found.
struct SettedPos {
  int y = 0, x = 0;
  bool operator==(const SettedPos&) const = default;
};

}  // namespace BattleshipsWorld
