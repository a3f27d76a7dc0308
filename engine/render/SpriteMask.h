#pragma once
// SpriteMask: a sprite shape that clips sprite renderers asking for it (their mask
// interaction): they show only inside it, or only outside it. A mask acts on renderers of its
// sorting layer whose order lies within [backOrder, frontOrder].
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  explicit SpriteMask(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{};  ///< world units; zero: the sprite's natural size
  float alphaCutoff = 0.2f;
  int sortingLayer = 0;
  int backOrder = -32768;  ///< lowest sorting order it acts on
  int frontOrder = 32767;  ///< highest sorting order it acts on

  /// True when the mask acts on a renderer of this layer and order.
  bool affects(int layer, int order) const { return layer == sortingLayer && order >= backOrder && order <= frontOrder; }
};

}  // namespace eng
