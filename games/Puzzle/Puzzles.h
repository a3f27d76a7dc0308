#pragma once
// One picture of the gallery: its sprite and whether the player has opened it.
#include <string>

namespace Puzzle {

struct Puzzles {
  std::string puzzleImage;  ///< sprite name; empty when the picture is missing from this build
  bool unlocked = false;
};

}  // namespace Puzzle
