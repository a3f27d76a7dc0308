#pragma once
// From the written glyph to the one the child traces: each stroke flattened to a fine path,
// the glyph scaled down when it is too big for the board and centred, and the pointers placed
// along every stroke: one at its start, its end and every corner, and between them evenly, so
// that no two follow closer than `minGap` or further than `maxSpacing` (short pieces between
// corners excepted) and no section bends far from its direction. A glyph that cannot be traced
// as written (a stroke with no length, pointers that would coincide, a bend with no corner) is
// refused with one log line naming where.
#include <optional>

#include "games/Tracing/Glyph.h"
#include "games/Tracing/GlyphFile.h"

namespace Tracing {

struct LayoutRules {
  /// The largest glyph the board holds, in world units (bigger ones are scaled down to fit).
  float fitWidth = 6.2f, fitHeight = 5.2f;
  /// Pointers follow one another at most this far along a stroke...
  float maxSpacing = 1.6f;
  /// ...and at least this far (closer ones would give a section no direction).
  float minGap = 0.3f;
  /// A stroke shorter than this is too small to trace.
  float minStrokeLength = 0.4f;
  /// A join that turns by more than this is a corner and gets a pointer.
  float cornerDegrees = 25;
  /// A section turns by at most this much along its way.
  float maxTurnPerSection = 80;
  /// No part of a section may head further than this from the section's direction, the line
  /// from its first pointer to its last (the game rejects a trace that does, past maxAngle).
  float maxDeviation = 60;
  /// Arcs are flattened into pieces no longer than this.
  float flatStep = 0.08f;
};

/// The glyph ready to trace, or none (logged) when it cannot be traced as written.
std::optional<Glyph> layoutGlyph(const GlyphSource& source, const LayoutRules& rules = {});

/// Degrees between two directions (0 to 180); 0 when either has no length.
float angleBetween(eng::Vec2 a, eng::Vec2 b);

}  // namespace Tracing
