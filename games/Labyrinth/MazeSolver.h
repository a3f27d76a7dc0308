#pragma once
// The way through a maze, found breadth-first over floor cells joined by a side.
#include <vector>

#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

/// The shortest run of floor cells from the start cell to the end cell, both included;
/// empty when the grid has no start or end, either is a wall, or there is no way between them.
std::vector<GridPos> solve(const MazeGrid& grid);
/// The start, every cell where the path turns, and the end: the points a finger drags through.
std::vector<GridPos> turningPoints(const std::vector<GridPos>& path);
/// How many times the path changes direction.
int turns(const std::vector<GridPos>& path);

}  // namespace Labyrinth
