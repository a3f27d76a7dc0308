#pragma once
// The helicopter flight's content: how the helicopter flies and the world scrolls, the building
// pictures the town draws from, and what stands on the two tiles of each scrolling strip (the
// windmills, cards and trees by the ground, the buildings of the town), read from a text file
// checked line by line (format in assets/levels/Helicopter/README.md).
#include <string>
#include <string_view>
#include <vector>

namespace Helicopter {

/// How the flight runs; the names are the controller's fields they fill.
struct Tuning {
  float playSpeed = 3;          ///< the ground strip's speed at full speed, world units a second
  float countdownTimer = 1;     ///< seconds from play until the helicopter answers the finger
  float lowSpeed = 0.5f;        ///< the world's speed factor at the start and after a crash
  float heliGravityScale = 0.4f;
  float heliImpulseForce = 1.2f;  ///< upward speed each press gives
  float heliNormalForce = 8;      ///< upward push while held, units a second squared
  float heliDamping = 1.5f;       ///< how quickly the helicopter's speed settles
  float heliTiltMax = 30;
  float acrobaticTime = 0.6f;     ///< seconds of a loop
  int mountainLoop = 2;           ///< passes of the mountains before the finish
  int maxBuildsInCam = 4;         ///< a new building differs from this many before it
  float cardLow = -1.2f, cardHigh = 2.2f;        ///< the cards float between these heights
  float windmillSmall = 0.75f, windmillLarge = 0.95f;  ///< the windmills' sizes
};

/// Which of a strip's two tiles a thing stands on: the first, or the copy behind it.
enum class Tile { A = 0, B = 1 };

/// Something standing on a tile, `x` world units from the tile's middle.
struct Spot {
  Tile tile = Tile::A;
  float x = 0;
};

struct FlightFile {
  Tuning tuning;
  std::vector<std::string> buildings;  ///< sprite names under assets/art
  std::vector<Spot> windmills, cards, trees, houses;
  Spot mountains{Tile::A, 5};
};

/// A strip tile's length: the pictures are 2000 px wide.
inline constexpr float kTileLength = 20;
/// Things stand within this of a tile's middle, so one is never cut by the wrap.
inline constexpr float kTileReach = 9;

/// Reads the content file; what is broken is left out with one log line naming file, line and
/// field, and what is valid is kept (the scene refuses to open without a building picture).
FlightFile loadFlight(std::string_view file = "levels/Helicopter/flight.txt");
/// The same from text already read (`file` names it in the log).
FlightFile parseFlight(std::string_view text, std::string_view file);

}  // namespace Helicopter
