#pragma once
// The picture crossword's content, read from assets/levels/Crossword/: the symbols a grid is
// dealt from (symbols.txt) and how a game runs (game.txt). Both are checked line by line; a
// broken line is refused with one log line naming the file, the line and the field, and the
// rest is kept.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Crossword {

/// One picture of the grid: its name, its sprite and the narration clip that says it.
struct Symbol {
  std::string name, sprite, narration;
};

/// How a game runs: the Level's stage count, the points, the ways a word may hide, and the
/// level thresholds (x: the words found that a level needs more than; y unused).
struct Tuning {
  int iterations = 5;
  int pointsLevel = 10;
  int pointsWord = 50;
  bool reverse = true, diagonal = false, vertical = true;
  std::vector<eng::Vec2> levelGridSize;
};

inline constexpr std::string_view kSymbolsFile = "levels/Crossword/symbols.txt";
inline constexpr std::string_view kGameFile = "levels/Crossword/game.txt";

/// Lines "name sprite narration"; a sprite must be a picture under assets/art.
std::vector<Symbol> parseSymbols(std::string_view text, std::string_view file);
/// Lines "key value…" over the defaults of Tuning.
Tuning parseTuning(std::string_view text, std::string_view file);

/// Everything a game is built from.
struct Content {
  std::vector<Symbol> symbols;
  Tuning tuning;
};

/// The shipped files (an unreadable file is one log line: no symbols, or the defaults).
std::vector<Symbol> loadSymbols(std::string_view resource = kSymbolsFile);
Tuning loadTuning(std::string_view resource = kGameFile);
/// Both shipped files.
Content loadContent();

}  // namespace Crossword
