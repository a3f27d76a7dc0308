#pragma once
// How the board's camera looks at one screen shape: the camera is fitted by blending the two
// entries nearest the real screen's width-to-height ratio.
#include <string>

#include "engine/core/Math.h"

namespace Puzzle {

struct CameraValues {
  std::string name;       ///< a label, such as "16:9"
  float aspectRatio = 1;  ///< screen width / height
  eng::Vec3 position;     ///< camera position
  float size = 3.75f;     ///< orthographic half-height
};

}  // namespace Puzzle
