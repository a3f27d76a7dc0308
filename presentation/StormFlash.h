#pragma once
// The storm over a scene: storm music from the first frame, and after each pause drawn from
// timeRange a clap of thunder with a white flash of the image that fades from maxAlpha to
// nothing over flashTime seconds.
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class StormFlash : public eng::Component {
 public:
  SoundClip stormBg;
  SoundClip thunder;
  float maxAlpha = 0.7f;
  float flashTime = 0.5f;
  eng::Vec2 timeRange{4, 9};

 protected:
  void start() override;

 private:
  eng::Routine Flash();
};
