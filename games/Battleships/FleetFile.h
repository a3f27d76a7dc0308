#pragma once
// How a duel is set up, read from assets/levels/Battleships/game.txt: the board, the shots of a
// game alone and the fleet. Checked line by line: a broken line is refused with one log line
// naming the file, the line and the field, and the rest is kept.
#include <string_view>
#include <vector>

#include "games/Battleships/ShipModel.h"

namespace Battleships {

struct Tuning {
  int size = 5;                 ///< cells per board side
  int soloTries = 20;           ///< shots of a game alone
  float spacing = 4;            ///< gap between cells, canvas units
  float cellOffsetTime = 0.05f; ///< seconds between two cells appearing
  float computerDelay = 0.9f;   ///< seconds Keld takes to aim
  float handQuietTime = 6;      ///< seconds without a touch before the tutorial hand comes back
  std::vector<ShipModel> shipModels;

  /// Ship cells per board.
  int totalHits() const;
};

inline constexpr std::string_view kGameFile = "levels/Battleships/game.txt";
/// The longest boat drawn.
inline constexpr int kLongestShip = 4;

/// Lines "key value" and "ship <length> <amount>" over the defaults. A fleet that would crowd
/// the board (more than half of its cells) loses the lines that overfill it; too few shots for
/// the fleet are raised to its cells.
Tuning parseTuning(std::string_view text, std::string_view file);
/// The shipped file (an unreadable file is one log line and an empty fleet).
Tuning loadTuning(std::string_view resource = kGameFile);

}  // namespace Battleships
