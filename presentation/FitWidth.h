#pragma once
// Stretches a sprite's object so the sprite spans the full width of the view, keeping the
// authored proportions of its scale.
#include <functional>

#include "engine/core/Component.h"

class FitWidth : public eng::Component {
 public:
  /// Fits the object: `orthographicSize` is the main camera's half height in world units and
  /// `boundsWidth` measures the sprite's world width; it is called once the local scale is 1.
  void Fit(float orthographicSize, const std::function<float()>& boundsWidth);
};
