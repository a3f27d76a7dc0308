#pragma once
// The pictures of a tube, drawn from its course when the scene is built: one in the tube's own
// colours (ink outline, fill, a lighter stripe along its middle) and one filled with water,
// laid over it while the water runs in. Both are SVG in the house style, made into sprites.
#include <string>

#include "engine/core/Math.h"

namespace FireStation {

struct TubeSpec;

struct TubePicture {
  std::string sprite;  ///< the sprite's name; empty when it could not be made (logged)
  eng::Vec2 centre;    ///< where the sprite's centre stands in the world
};

/// The tube as the child sees it.
TubePicture tubePicture(const TubeSpec& tube);
/// The tube full of water: the fill and stripe in the water's colours, without the outline.
TubePicture waterPicture(const TubeSpec& tube, eng::Color water);

/// The SVG text of a course drawn with the given strokes, in a box around it (for the tests).
std::string tubeSvg(const TubeSpec& tube, bool outline, eng::Color fill, eng::Color stripe, eng::Vec2* centre);

}  // namespace FireStation
