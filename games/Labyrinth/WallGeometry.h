#pragma once
// The solid outline of each wall shape, matching its art: a pipe kPipeWidth across with a
// rounded hub in the middle of the cell and an arm to every side it joins. The pieces are
// convex polygons of at most eight corners, so a physics layer can take them as colliders.
#include <vector>

#include "engine/core/Math.h"
#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

enum class Side { Right, Left, Top, Bottom };

struct Sides {
  bool right = false, left = false, top = false, bottom = false;
  bool operator==(const Sides&) const = default;
};

using Polygon = std::vector<eng::Vec2>;  // counter-clockwise

/// The sides an unrotated shape joins.
Sides joinedSides(WallSprite s);
/// The sides a shape joins once turned by `rotation` degrees counter-clockwise (a multiple of 90).
Sides joinedSides(WallSprite s, int rotation);
/// The convex pieces of a shape in a cell of size 1 centred on the origin, turned by `rotation`.
const std::vector<Polygon>& wallPieces(WallSprite s, int rotation);
/// Distance from a point to the nearest wall of the grid within two cells (farther reads as
/// very large), 0 inside a wall. Units are cells, with
/// cell (x, y) centred at (x, y).
float distanceToWalls(const MazeGrid& grid, eng::Vec2 p);

}  // namespace Labyrinth
