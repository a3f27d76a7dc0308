#pragma once
// The coordinates game's content, read from assets/levels/BattleshipsWorld/: the buildings
// that hide on the grid (buildings.txt) and how a game runs (game.txt). Each line is checked;
// a broken line is refused with one log line naming the file, the line and the field, and the
// rest is kept.
#include <string_view>
#include <vector>

#include "games/BattleshipsWorld/Records.h"

namespace BattleshipsWorld {

/// Column names ("A" to "T") and row names ("1" to "10"): a grid has at most that many.
inline constexpr int kMaxColumns = 20;
inline constexpr int kMaxRows = 10;

struct Tuning {
  Size2 boardSize{8, 6};
  /// Buildings found before the rest are found burning.
  int iterations = 5;
};

struct Content {
  std::vector<Piece> buildings;
  Tuning tuning;
};

inline constexpr std::string_view kBuildingsFile = "levels/BattleshipsWorld/buildings.txt";
inline constexpr std::string_view kGameFile = "levels/BattleshipsWorld/game.txt";

/// Lines "name sprite width height amount"; a building must fit the board with a free row left
/// beside it (taller ones could never keep a route across).
std::vector<Piece> parseBuildings(std::string_view text, std::string_view file, Size2 board);
/// Lines "key value…" over the defaults of Tuning: "board columns rows", "iterations n".
Tuning parseTuning(std::string_view text, std::string_view file);
/// Both shipped files (an unreadable file is one log line: no buildings, or the defaults).
Content loadContent();

}  // namespace BattleshipsWorld
