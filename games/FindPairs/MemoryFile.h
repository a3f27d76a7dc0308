#pragma once
// The memory cards' content, read from two text files checked line by line (format in
// assets/levels/FindPairs/README.md): the card pictures, and the table (its card places, its
// levels, the table's zoom for each level and the tuning). A broken line or entry is left out
// with one log line naming the file, the line and the field; the rest plays.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "games/FindPairs/Controller.h"

namespace FindPairs {

/// A card's size in the table's units, before the zoom.
inline constexpr eng::Vec2 kCardSize{1.4f, 1.9f};
/// Half the view in world units: every card of a level must lie inside it.
inline constexpr eng::Vec2 kViewHalf{6.67f, 3.75f};
/// The table's places the layout swaps reach: a table with fewer skips a swap.
inline constexpr int kPlacesForSwaps = 13;

/// The rules that are data, with the values the game plays without the file.
struct Tuning {
  int pointsPair = 10;
  int pointsLevel = 20;
  float waitTimeOnError = 1.8f;
  float zoomOutTime = 0.8f;
  float flipRevealTime = 0.4f;
  float flipCoverTime = 0.2f;
  eng::Vec2 aspectRatioRange{4.f / 3.f, 19.5f / 9.f};
  eng::Vec2 rainPosRange{300, 393};
};

struct NamedPicture {
  std::string name;
  CardPicture picture;
};

struct Content {
  std::vector<NamedPicture> pictures;
  std::vector<eng::Vec2> places;     ///< in layout order, table units
  std::vector<int> levels;           ///< cards of each level, every one checked against the table
  std::vector<ConfigValues> zooms;   ///< the table for each level (the last one stays)
  Tuning tuning;
};

/// The pictures file: `name sprite narration` a line.
std::vector<NamedPicture> parsePictures(std::string_view text, std::string_view file);
/// The table file, its levels checked against its places and zooms.
Content parseTable(std::string_view text, std::string_view file);
/// Both files of the game.
Content loadContent(std::string_view pictures = "levels/FindPairs/pictures.txt",
                    std::string_view table = "levels/FindPairs/table.txt");
/// The table's zoom while level `level` (0 the first) is played: its own, else the last given.
ConfigValues zoomFor(const std::vector<ConfigValues>& zooms, std::size_t level);

}  // namespace FindPairs
