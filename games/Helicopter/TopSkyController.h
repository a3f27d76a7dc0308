#pragma once
// The top of the sky: while the helicopter is up there the world slows to a crawl, and it
// picks up again once the helicopter comes down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Helicopter {

class Controller;

class TopSkyController : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;
};

}  // namespace Helicopter
