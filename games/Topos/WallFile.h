#pragma once
// The leak repair's content: its rhythm and its walls of pipes with the spots leaks spring from,
// read from a text file that is checked line by line (format in assets/levels/Topos/README.md).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Topos {

/// How the game runs: the spawning rhythm and the number of leaks to plug.
struct Tuning {
  float maxSpawnTime = 3;
  float minSpawnTime = 1.2f;
  float reduceSpawnTime = 0.2f;
  int maxToposAtOnce = 3;
  int scoretoWin = 10;
};

/// A wall of pipes: its picture, and the spots on its pipes in world units.
struct Wall {
  std::string name;
  std::string picture;
  std::vector<eng::Vec2> spots;
};

struct WallFile {
  Tuning tuning;
  std::vector<Wall> walls;
};

/// The bounds a spot must keep: on the screen, room for the spray above it, apart from the others.
inline constexpr float kSpotMaxX = 5.9f, kSpotMinY = -2.6f, kSpotMaxY = 1.8f, kSpotSpacing = 1.4f;

/// Reads the content file; what is broken is left out with one log line naming file, line and field.
WallFile loadWalls(std::string_view file = "levels/Topos/walls.txt");
/// The same from text already read (`file` names it in the log).
WallFile parseWalls(std::string_view text, std::string_view file);

}  // namespace Topos
