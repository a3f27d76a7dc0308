#pragma once
// The picture of a letter: its strokes drawn as one wide lane in the house style (a pale fill
// inside a thick dark outline, round ends and joins) with a small guide dot at every pointer.
// It is drawn from the same middle lines the finger is judged by, so the lane a child sees
// and the band that is checked are one shape.
#include <memory>

#include "engine/core/Math.h"
#include "games/Tracing/Glyph.h"

namespace eng {
class Texture;
}

namespace Tracing {

struct LaneStyle {
  float halfWidth = 0.5f;  ///< from the middle line to the inside of the outline
  float outline = 0.07f;
  eng::Color fill = eng::Color::rgb(0xEDE4FB);
  eng::Color ink = eng::Color::rgb(0x2E3A46);
  float dotRadius = 0.1f, dotRing = 0.045f;
  eng::Color dot = eng::Color::white();
  eng::Color dotRingColour = eng::Color::rgb(0x8E5CD9);
};

struct LanePicture {
  std::shared_ptr<eng::Texture> texture;
  /// The world rectangle the texture covers, around the glyph's origin.
  eng::Rect area;
};

/// Draws a glyph's lane at `pixelsPerUnit` (the game's 100 by default).
LanePicture drawLane(const Glyph& glyph, const LaneStyle& style = {}, float pixelsPerUnit = 100);

}  // namespace Tracing
