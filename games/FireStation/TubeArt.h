#pragma once
// The pictures of a tube, drawn from its course when the scene is built: one in the tube's own
// colours (ink outline, fill, a lighter stripe along its middle) and the water that runs down it,
// in stretches laid over it one after the other. All are SVG in the house style, made into sprites.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace FireStation {

struct TubeSpec;

struct TubePicture {
  std::string sprite;  ///< the sprite's name; empty when it could not be made (logged)
  eng::Vec2 centre;    ///< where the sprite's centre stands in the world
};

/// The tube as the child sees it.
TubePicture tubePicture(const TubeSpec& tube);
/// The water in the tube, cut into `count` stretches of equal length from the pipe to the end:
/// the fill and stripe in the water's colours, without the outline (the tube's own lies under it).
std::vector<TubePicture> waterPictures(const TubeSpec& tube, eng::Color water, int count);

/// The SVG text of a course drawn with the given strokes, in a box around it (for the tests).
std::string tubeSvg(const TubeSpec& tube, bool outline, eng::Color fill, eng::Color stripe, eng::Vec2* centre);

}  // namespace FireStation
