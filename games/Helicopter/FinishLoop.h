#pragma once
// The finishing scenery, the mountains behind the town: each time it comes round again (the wrap
// zone tagged "Respawn") it counts a pass. After `seaLoop` passes of the object named
// "Mountains" its first child (Heli's home) shows; after the controller's `mountainLoop` passes
// of all finishing scenery, this one's picture goes and the finish begins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Helicopter {

class Controller;

class FinishLoop : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  int seaLoop = 2;

  void onTriggerEnter(eng::Collider2D& other) override;
};

}  // namespace Helicopter
