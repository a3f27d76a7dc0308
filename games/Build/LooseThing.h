#pragma once
// How a part, a tool or a piece of furniture lies in the workshop while the parts are
// collected: fitted into a box, on its soft shadow, pressable by a finger-sized box.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace Build {

/// The size that fits a sprite's natural size into `box`, keeping its shape; never bigger than
/// its natural size. Zero when the sprite is unknown.
eng::Vec2 fitted(const std::string& sprite, eng::Vec2 box);

/// A loose thing under `parent`: part `id` (>= 0), a tool that is no part (< 0), or furniture
/// (`prop`, which takes no presses), at a world point and a turn.
eng::Object& makeLoose(eng::Object& parent, int id, const std::string& sprite, eng::Vec2 at, float rotation, bool prop = false);

/// Gives a loose part the picture `sprite`, fitted into the loose box.
void dressLoose(eng::Object& loose, const std::string& sprite);

}  // namespace Build
