#pragma once
// The state of one maze cell as plain data: wall or floor, which neighbours are walls, and
// the wall shape and rotation that follow from them. The scene's `Wall` component keeps one
// of these and copies `sprite` and `rotation` onto its renderer and collider.
#include <optional>
#include <string_view>

#include "games/Labyrinth/WallChenage.h"

namespace Labyrinth {

/// The six wall shapes. Unrotated they join: endWall the top, wall top and bottom, corner
/// left and top, threeWalls left, top and bottom, fullWall all four sides, island none.
enum class WallSprite { wall, endWall, corner, threeWalls, fullWall, island };

/// The art name of a shape ("wall", "endWall", ...).
std::string_view spriteName(WallSprite s);

/// A shape and its rotation in degrees counter-clockwise; no rotation means "leave it as it was".
struct WallLook {
  WallSprite sprite;
  std::optional<int> rotation;
  bool operator==(const WallLook&) const = default;
};

/// The shape and rotation for a wall cell whose right, left, top and bottom neighbours are walls or not.
WallLook lookFor(bool wallRight, bool wallLeft, bool wallTop, bool wallBot);

struct WallCell {
  int x = 0, y = 0;  // column and row; (0, 0) is the bottom-left cell
  bool isWalkable = false;
  bool wallRight = true, wallLeft = true, wallTop = true, wallBot = true;
  bool isStart = false, isEnd = false;
  WallSprite sprite = WallSprite::fullWall;
  int rotation = 0;

  /// Picks sprite and rotation from the four side flags.
  void CheckSprite();
  /// Inverts the named side flag; a wall cell then re-picks its shape. True when it did,
  /// so its collider must take the new outline.
  bool UpdateCell(WallChenage type);
};

}  // namespace Labyrinth
