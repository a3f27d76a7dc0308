#pragma once
// A building of the town: when it comes round again (its collider enters the wrap zone tagged
// "Respawn"), it takes a new picture from the controller, and keeps it for two seconds
// whatever else it meets there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Helicopter {

class Controller;

class Builds : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// The picture changed less than two seconds ago.
  bool hasChange = false;

  void onTriggerEnter(eng::Collider2D& other) override;

 private:
  eng::Routine ResetCollider();
};

}  // namespace Helicopter
