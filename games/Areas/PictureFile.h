#pragma once
// The game's content, read from assets/levels/Areas/ (format in its README): the paints
// (colours.txt), the list of pictures (pictures.txt, the first is the one the hand shows on a
// first visit) and one file per picture: its size, its line work, its palette and its areas,
// each an outline in picture pixels with the paint that belongs in it and its hint spot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "games/Areas/AreaShape.h"

namespace Areas {

/// The largest picture the easel's canvas holds, in pixels.
inline constexpr int kMaxPictureWidth = 600, kMaxPictureHeight = 440;
/// The most paints a picture may offer: the palette has this many buttons.
inline constexpr int kMaxPalette = 6;
/// The most areas a picture may have.
inline constexpr int kMaxAreas = 8;
/// The least distance in pixels from an area's hint spot to what bounds it: less, and a finger
/// put there could land in a neighbour (nor would the hint splash fit).
inline constexpr float kMinClearance = 20;

struct Paint {
  std::string name;   ///< "Red"
  eng::Color colour;
  std::string clip;   ///< the narration that says the name ("Colour_Red")
};

struct AreaSpec {
  std::string name;
  int colour = 0;      ///< the right paint: an index into the picture's palette
  Outline outline;     ///< picture pixels, y down
  eng::Vec2 spot;      ///< the hint spot: deep inside what shows of the area
};

struct PictureSpec {
  std::string file;            ///< "levels/Areas/boat.txt", for log lines
  std::string name;            ///< "boat"
  eng::Vec2 size;              ///< pixels
  std::string under, details;  ///< sprites drawn below and over the areas (empty: none)
  std::vector<Paint> palette;
  std::vector<AreaSpec> areas;  ///< in drawing order: later areas lie over earlier ones
};

struct PictureSet {
  std::vector<Paint> paints;
  std::vector<PictureSpec> pictures;  ///< in the order of pictures.txt, broken ones left out
};

/// Reads the paints. A broken line is left out with one log line naming file, line and field.
std::vector<Paint> parsePaints(std::string_view text, std::string_view file);
/// Reads one picture; none (with one log line naming file, line and field) when any of its
/// lines is broken, since a picture with an area missing would be a different picture.
std::optional<PictureSpec> parsePicture(std::string_view text, std::string_view file, const std::vector<Paint>& paints);
/// Reads the whole folder; what is broken is left out with a log line each.
PictureSet loadPictures(std::string_view folder = "levels/Areas");

}  // namespace Areas
