#pragma once
// A point of a path the tutorial hand traces; a jump ends a stroke there.
#include "engine/core/Math.h"

struct Pair {
  eng::Vec3 pos;
  bool jump = false;
};
