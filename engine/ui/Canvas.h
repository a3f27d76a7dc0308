#pragma once
// Canvas: the root of a user interface drawn over the world. Its children lay out in canvas
// units, scaled from a reference resolution (1334 x 750, landscape) to the real screen,
// matching width and height half and half (geometric mean of the two ratios).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1334, 750};
  float matchWidthOrHeight = 0.5f;  ///< 0 follows the width, 1 the height
  int sortingOrder = 0;             ///< canvases draw from low to high; higher is hit first

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas's own rectangle in canvas units (origin bottom left).
  Rect rect() const;

 protected:
  void awake() override;
};

}  // namespace eng
