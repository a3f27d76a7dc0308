#pragma once
// The game's content: the four paints in the buckets (white, red, yellow and blue, by colour id)
// and what every two different paints make together, read from a text file next to the other
// levels ("levels/ColorCreator/mixes.txt", format in its README). The table the game reads is
// built from it: a paint with itself stays itself, two paints make the same colour in either
// order, and every colour in it differs from every other by at least kMinDifference in some
// channel, so judging a pot (within 0.1 a channel) never takes one colour for another.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace ColorCreator {

inline constexpr int kPaints = 4;
inline constexpr float kMinDifference = 0.1f;
/// The paints by colour id, as the file names them; the pouring animations are named after them.
inline constexpr std::array<std::string_view, kPaints> kPaintNames = {"white", "red", "yellow", "blue"};

/// A colour and the narration clip that says its name ("Colour_Orange").
struct NamedColour {
  eng::Color colour;
  std::string clip;
};

struct MixTable {
  /// mix[a][b]: paint a with paint b; mix[a][a] is paint a itself.
  std::array<std::array<NamedColour, kPaints>, kPaints> mix{};
  /// Every paint and every mix was read; the game cannot be played otherwise.
  bool complete = false;
  const NamedColour& paint(int id) const { return mix[static_cast<std::size_t>(id)][static_cast<std::size_t>(id)]; }
};

/// The largest difference between two colours over red, green and blue.
float channelDistance(eng::Color a, eng::Color b);

/// Reads the table. A broken line is left out with one error line naming the file, the line and
/// the field; a table still missing a paint or a mix comes back incomplete, with a line saying
/// what is missing.
MixTable loadMixTable(std::string_view file = "levels/ColorCreator/mixes.txt");
/// The same on text already read; `file` names it in the log lines.
MixTable parseMixTable(std::string_view text, std::string_view file);

}  // namespace ColorCreator
