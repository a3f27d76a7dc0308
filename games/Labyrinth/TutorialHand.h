#pragma once
// The tutorial hand as the maze uses it: the way in screen pixels, handed to the Hand on the
// given object through the main camera. Tests put a recorder here.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace Labyrinth {

/// A point of the hand's path in screen pixels; `jump` makes the hand jump to it.
struct HandPoint {
  eng::Vec3 position;
  bool jump = false;
};

struct HandSeam {
  /// The hand on `hand` holds at the first point, then traces the path again and again.
  std::function<void(eng::Object& hand, const std::vector<HandPoint>& path, float velocity, float wait)> HoldAndTrace;
  HandSeam();
};

HandSeam& handSeam();

}  // namespace Labyrinth
