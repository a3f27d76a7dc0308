#pragma once
// Which side flag of a cell an update toggles.
namespace Labyrinth {

enum class WallChenage { LeftWall = 0, RightWall = 1, BottomWall = 2, TopWall = 3, NonWall = 4 };

}  // namespace Labyrinth
