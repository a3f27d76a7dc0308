#pragma once
// Keld's shop on the finish cell: when the truck drives in, stars burst and the shop gives a
// little hop of joy (it moves by `publicDist` while the truck still drives).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Directions {

class Controller;

class FinishMap : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  bool hasEnter = false;
  float velocity = 5;
  eng::Vec3 publicDist{0, 0.3f, 0};
  eng::Vec3 distance;

  void ForceExit() { hasEnter = false; }
  void onTriggerEnter(eng::Collider2D& other) override;

 protected:
  void update() override;
};

}  // namespace Directions
