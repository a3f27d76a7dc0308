#pragma once
// A sprite packed in a sheet: the sheet's pixels and the sprite's rectangle within them.
#include <memory>

#include "engine/core/Math.h"

namespace eng {
class Texture;
}

struct SheetSprite {
  std::shared_ptr<eng::Texture> texture;  ///< the whole sheet
  eng::Rect rect;                         ///< the sprite in the sheet's pixels, origin bottom left
};
