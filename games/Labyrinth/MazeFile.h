#pragma once
// Maze level files: a text grid, rows from top to bottom, '#' wall, '.' floor, 'S' start,
// 'E' end (both floor). Loading checks the grid and refuses a bad one with one log line
// naming the file, the row and the column (counted from 1, top-left).
#include <optional>
#include <string>
#include <string_view>

#include "games/Labyrinth/MazeGrid.h"

namespace Labyrinth {

/// Reads a maze from text; `fileName` names it in the log. Nullopt (and an error line) when the
/// grid is ragged, holds an unknown character, has not exactly one start and one end, lets the
/// ball roll off its edge, or has no way from the start to the end.
std::optional<MazeGrid> parseMaze(std::string_view text, std::string_view fileName);
/// Reads and checks a maze resource, such as "levels/Labyrinth/easy1.txt".
std::optional<MazeGrid> loadMaze(std::string_view resource);
/// The grid as maze-file text, the way parseMaze reads it.
std::string mazeText(const MazeGrid& grid);
/// Writes the grid over a maze file of the source assets, such as "levels/Labyrinth/easy1.txt"
/// (the editor's save). Only plain file names in that folder are written, through a temporary
/// file so a failed write leaves the old maze whole. False, with a log line, when refused or failed;
/// a grid the game would refuse is still saved, with a warning saying why.
bool saveMaze(const MazeGrid& grid, std::string_view resource);

}  // namespace Labyrinth
