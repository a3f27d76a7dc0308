#pragma once
// A lightning bolt (a filled user-interface image) that strikes again and again: after a pause
// drawn from timeRange it fills up over lightningTime seconds, stays whole extraLightningTime
// seconds and vanishes until the next strike.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Lightning : public eng::Component {
 public:
  eng::Vec2 timeRange{3, 8};       ///< shortest and longest pause, seconds
  float lightningTime = 0.2f;      ///< seconds of the fill
  float extraLightningTime = 0.3f; ///< seconds the whole bolt stays

 protected:
  void start() override;

 private:
  eng::Routine Strike();
};
