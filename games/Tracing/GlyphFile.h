#pragma once
// The glyph files of assets/levels/Tracing (format in its README): a "glyph" line names the
// character and the clip that says it, each "stroke" line after it is one stroke, written as
// points and arcs. A broken glyph is left out with one log line naming file, line and field;
// the rest of the file still loads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Tracing {

/// One item of a stroke: a point reached by a straight line, or an arc of an ellipse.
struct PathItem {
  enum Kind { Point, Arc } kind = Point;
  eng::Vec2 point;          ///< Point: where the line goes
  eng::Vec2 centre, radii;  ///< Arc: its ellipse
  float from = 0;           ///< Arc: the angle it starts at, in degrees counter-clockwise from +x
  float sweep = 0;          ///< Arc: how far it turns, positive counter-clockwise
};

struct StrokeSource {
  int line = 0;
  std::vector<PathItem> items;
};

struct GlyphSource {
  std::string file;
  int line = 0;
  std::string character, clip;
  std::vector<StrokeSource> strokes;
  /// "latin.txt:12": where it is written, for messages.
  std::string where() const { return file + ":" + std::to_string(line); }
};

/// The glyphs of one file's text, in file order; `file` names it in the log lines.
std::vector<GlyphSource> parseGlyphs(std::string_view text, std::string_view file);

/// True when `s` is exactly one UTF-8 encoded character.
bool isOneCharacter(std::string_view s);

}  // namespace Tracing
