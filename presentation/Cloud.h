#pragma once
// A cloud drifting sideways across the sky at a speed drawn once from [minSpeed, maxSpeed];
// past maxPos on the side it drifts to, it comes back in from the other side (y and depth stay).
#include "engine/core/Component.h"

class Cloud : public eng::Component {
 public:
  float minSpeed = 0.2f, maxSpeed = 0.5f;  ///< world units a second
  float maxPos = 8;                        ///< the wrap-around x, on either side
  bool directionRight = true;
  float speed = 0;                         ///< drawn on the first frame; negative drifts left

 protected:
  void start() override;
  void update() override;
};
