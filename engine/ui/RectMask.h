#pragma once
// RectMask: clips the drawing and the presses of its children to its own rectangle (the
// viewport of a scroll view).
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
