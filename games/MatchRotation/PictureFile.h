#pragma once
// The game's content, read from assets/levels/MatchRotation/pictures.txt (format in its
// README): the pictures to set upright (each a sprite and the clip that names it) and the
// boards of one game (pieces across and down, in the order they are played).
#include <string>
#include <string_view>
#include <vector>

namespace MatchRotation {

/// The most pieces across or down a board may have: more would be too small for a finger.
inline constexpr int kMaxPieces = 4;

struct PictureSpec {
  std::string name;    ///< "lighthouse"
  std::string sprite;  ///< "rotation/lighthouse"
  std::string clip;    ///< said once the picture is upright ("Rotation_Lighthouse")
};

struct BoardSpec {
  int cols = 2, rows = 2;
  bool operator==(const BoardSpec&) const = default;
};

struct Content {
  std::vector<PictureSpec> pictures;
  std::vector<BoardSpec> boards;  ///< one a solved picture; the game is won after the last
};

/// Reads the content. A broken line is left out with one log line naming file, line and field;
/// `spriteExists` says whether a sprite can be drawn (the game asks the sprite library).
Content parseContent(std::string_view text, std::string_view file, bool (*spriteExists)(std::string_view));
/// Reads assets/<file>; an unreadable file gives a log line and no content.
Content loadContent(std::string_view file = "levels/MatchRotation/pictures.txt");

}  // namespace MatchRotation
