#pragma once
// A cable takes the colour of one pixel of its left picture, so each picture's cable has its
// own colour. Pictures come in every size; the pixel is read where it lies inside the picture.
#include "engine/core/Math.h"

namespace eng {
class Texture;
}

namespace Bonding {

/// The colour at (x, y) from the bottom left of the texture, moved inside the texture when
/// the texture is smaller than that; `fallback` for no texture or a see-through pixel. The
/// colour is always opaque.
eng::Color lineColourAt(const eng::Texture* texture, int x, int y, eng::Color fallback);

}  // namespace Bonding
