#pragma once
// The truck on the track: it drives to the right at `speed`, and the markers it passes tell the
// controller: a trigger tagged "Floor" brings the third answer box, "Drag" the fourth (both with
// the next question), "End" the finish.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Racing {

class Controller;

class RacingTrain : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// World units a second, to the right.
  float speed = 0;

  void onTriggerEnter(eng::Collider2D& other) override;

 protected:
  void update() override;
};

}  // namespace Racing
