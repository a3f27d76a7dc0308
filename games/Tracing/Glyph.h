#pragma once
// A letter (or digit) as the game plays it: its strokes in the order a child is taught to write
// them, each a path in world units around the letter's centre with the pointers along it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Tracing {

/// What a pointer asks of the finger: pressed to begin a stroke, reached by sliding to open the
/// next section, or reached to end the stroke.
enum class PointerType { StartPointer = 0, ContinuePointer = 1, EndPointer = 2 };

struct Stroke {
  /// The stroke's middle line, finely flattened, from its first pointer to its last.
  std::vector<eng::Vec2> path;
  /// The pointers in tracing order: the start, any number of continue pointers, the end.
  std::vector<eng::Vec2> pointers;
};

struct Glyph {
  std::string character;  ///< as the child sees it, in UTF-8
  std::string clip;       ///< the narration clip that says its name
  std::vector<Stroke> strokes;
  std::string source;     ///< file and line, for messages
};

}  // namespace Tracing
