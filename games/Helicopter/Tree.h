#pragma once
// A tree by the ground: once the finish has begun it stays away when it comes round again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Helicopter {

class Controller;

class Tree : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  void onTriggerEnter(eng::Collider2D& other) override;
};

}  // namespace Helicopter
