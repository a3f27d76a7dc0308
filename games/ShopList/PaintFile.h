#pragma once
// The paint shop's content: how the game runs (the numbers on a list, the lists to a win, the
// cart's places) and the ten paints with their bucket pictures, text colours and spoken names,
// read from a text file checked line by line (format in assets/levels/ShopList/README.md).
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "games/ShopList/Paint.h"

namespace ShopList {

struct ShopTuning {
  /// A list asks for 1 to max - 1 buckets of each of its colours.
  int max = 4;
  /// Lists filled to win.
  int lists = 4;
  /// The cart's places; at least three lines of max - 1 buckets.
  int slots = 12;
};

/// One paint of the shelf; a paint without a valid entry is left off the shelf and the lists.
struct PaintEntry {
  bool present = false;
  std::string bucket;     ///< the bucket picture, a sprite name under assets/art
  eng::Color colour;      ///< the list's number and dots in this paint
  std::string narration;  ///< the clip that says the colour's name
};

struct PaintFile {
  ShopTuning tuning;
  std::array<PaintEntry, kPaints> paints;
  /// The paints with a valid entry.
  int count() const;
};

/// The limits a tuning value must keep.
inline constexpr int kMaxLow = 2, kMaxHigh = 5, kListsHigh = 10, kSlotsHigh = 12;

/// Reads the content file; what is broken is left out with one log line naming file, line and field.
PaintFile loadPaints(std::string_view file = "levels/ShopList/paints.txt");
/// The same from text already read (`file` names it in the log).
PaintFile parsePaints(std::string_view text, std::string_view file);

}  // namespace ShopList
