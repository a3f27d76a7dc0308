#pragma once
// The firefighter's content: its tuning and its streets with the spots where fires break out,
// read from a text file checked line by line (format in assets/levels/FireMan/README.md).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace FireMan {

/// How the game runs: the spawning rhythm, how fast water puts a fire out, and the win.
struct Tuning {
  float maxSpawnTime = 3;
  float minSpawnTime = 1.6f;
  float reduceSpawnTime = 0.2f;
  int maxToposAtOnce = 2;
  int scoretoWin = 8;
  float fireReActivation = 1.5f;
  float fireScaleRed = 0.0015f;
  float minSize = 0.03f;
  float hoseCap = 1.6f;
};

/// Who sits at a spot instead of a fire, not to be sprayed.
enum class Decoy { Cat, Nest };

struct StreetSpot {
  eng::Vec2 at;  ///< the foot of the fire, in world units from the middle of the screen
  Decoy decoy = Decoy::Cat;
};

/// A street: its picture, and the spots where fires break out.
struct Street {
  std::string name;
  std::string picture;
  std::vector<StreetSpot> spots;
};

struct StreetFile {
  Tuning tuning;
  std::vector<Street> streets;
};

/// The bounds a spot keeps: on the screen with room for its fire above it, apart from the others.
inline constexpr float kSpotMaxX = 6.1f, kSpotMinY = -3.f, kSpotMaxY = 1.5f, kSpotSpacing = 1.2f;
/// How far above its foot the water must reach on a fire: its middle.
inline constexpr float kFireReach = 0.8f;

/// Reads the content file; what is broken is left out with one log line naming file, line and field.
StreetFile loadStreets(std::string_view file = "levels/FireMan/streets.txt");
/// The same from text already read (`file` names it in the log).
StreetFile parseStreets(std::string_view text, std::string_view file);

}  // namespace FireMan
