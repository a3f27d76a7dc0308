#pragma once
// A spinner that turns clockwise in fixed steps: `angle` degrees every `time` seconds, at most
// one step a frame.
#include "engine/core/Component.h"

class LoadingGif : public eng::Component {
 public:
  float angle = 30;  ///< degrees a step
  float time = 0.1f; ///< seconds a step
  float t = 0;       ///< time gathered towards the next step

 protected:
  void update() override;
};
