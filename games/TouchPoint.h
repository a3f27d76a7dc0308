#pragma once
// Where a bot's finger goes to press something, the same way for every bot and the autoplay.
#include <optional>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace game {

/// The screen point a child would touch to press `o`: the middle of its user-interface
/// rectangle, or of its sprite through the main camera. None when it is hidden, its rectangle
/// is empty, or it shows nothing to touch.
std::optional<eng::Vec2> touchPoint(const eng::Object& o);

}  // namespace game
