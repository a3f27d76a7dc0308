#pragma once
// The tangles the game plays, read from a text file (format in assets/levels/FireStation/README.md)
// and checked so that each can be followed by eye: three tubes, each from its own pipe, each its
// own colour, few and steep crossings, room between the tubes, one outlet.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace FireStation {

/// The tube colours; each tangle uses three different ones.
enum class TubeColour { Red, Yellow, Green, Purple };

/// The colour's name in the tangle file, its fill and the lighter stripe along its middle.
struct TubeLook {
  const char* name;
  eng::Color fill, stripe;
};
const TubeLook& tubeLook(TubeColour c);

struct TubeSpec {
  int pipe = 0;  ///< 1 to 3: the pipe it leaves from
  TubeColour colour = TubeColour::Red;
  std::vector<eng::Vec2> course;  ///< from the pipe's mouth to the tube's end, as drawn
  int line = 0;                   ///< its line in the file
};

struct TangleSpec {
  std::string name;
  int line = 0;     ///< the line of its `tangle` keyword
  int correct = 0;  ///< 1 to 3: the pipe whose tube ends in the outlet
  /// In the order they are drawn: the later ones lie over the earlier ones where they cross.
  std::vector<TubeSpec> tubes;
  /// The tube that leads to the outlet.
  const TubeSpec& outletTube() const;
};

/// The default tangle file.
inline constexpr std::string_view kTanglesFile = "levels/FireStation/tangles.txt";

/// Reads every tangle of the text; a broken one is left out with one log line naming the file,
/// its line and the field.
std::vector<TangleSpec> parseTangles(std::string_view text, std::string_view file);
/// Reads the tangle file among the resources (none, logged, when it cannot be read).
std::vector<TangleSpec> loadTangles(std::string_view resource = kTanglesFile);

/// The tube's drawn polyline with its cap or nozzle, as the checks and the bot see it.
std::vector<eng::Vec2> tubeOutline(const TubeSpec& tube, bool outlet);

}  // namespace FireStation
