#pragma once
// Stretches a sprite's object so the sprite spans the full width of the view, keeping the
// authored proportions of its scale. It fits once, when created, with the main camera and the
// object's sprite renderer.
#include <functional>

#include "engine/core/Component.h"

class FitWidth : public eng::Component {
 public:
  /// Fits with the main camera's orthographic size and the sprite renderer's bounds; without
  /// either the scale is kept and the log says which is missing.
  void FitToView();
  /// Fits the object: `orthographicSize` is the main camera's half height in world units and
  /// `boundsWidth` measures the sprite's world width; it is called once the local scale is 1.
  void Fit(float orthographicSize, const std::function<float()>& boundsWidth);

 protected:
  void awake() override { FitToView(); }
};
