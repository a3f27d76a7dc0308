#pragma once
// Maze files turned into object templates: one object per maze whose children are its cells,
// in grid order, each with a Wall, a sprite renderer and (walls only) a polygon collider.
#include "engine/core/Template.h"
#include "games/Labyrinth/MazeLayout.h"
#include "games/Labyrinth/MazePools.h"

namespace eng {
class Object;
}

namespace Labyrinth {

/// Sorting order of the maze's walls; the ball and the flag draw above them.
inline constexpr int kWallOrder = 2;
/// Drawn size of a cell's sprite, in cells.
inline constexpr float kCellOverlap = 1.02f;

/// Fills `cell` as one maze cell: its Wall state, its sprite and rotation, its collider.
void buildCell(eng::Object& cell, const WallCell& state);
/// The template of a maze laid out on screen (cell (x, y) at layout.centre, scale layout.step).
eng::Template mazeTemplate(const NamedMaze& maze, const MazeLayout& layout);

}  // namespace Labyrinth
