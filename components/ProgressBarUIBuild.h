#pragma once
// Builds a progress bar on a user-interface parent from the shared pieces under assets/art/ui:
// the border, the background inset by a fifth of the height, an empty fill area, and the
// filling, an image filled from the left.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
}
class ProgressBarUI;

/// A bar of `size` canvas units anchored at `anchor` of `parent`, its centre at `position`.
ProgressBarUI& buildProgressBarUI(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                                  eng::Vec2 position = {});
