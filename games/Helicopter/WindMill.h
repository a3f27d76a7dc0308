#pragma once
// A windmill, the flight's obstacle: its tower, and as its first child the sails (also a
// WindMill, `isHelix`, turning). The helicopter touching either while it shows is a crash. Each
// time the windmill comes round again (the wrap zone tagged "Respawn") it shows with its sails
// at a size drawn from `sizeRange`, until the finish has begun, when it stays away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Helicopter {

class Controller;

class WindMill : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// The sails: they turn, and never show or hide by themselves.
  bool isHelix = false;
  /// Degrees a second the sails turn.
  float turnSpeed = -60;
  /// The smallest and largest size the tower comes back at.
  eng::Vec2 sizeRange{1, 1};

  /// True while this part shows (and so can be hit).
  bool shown() const;

  void onTriggerEnter(eng::Collider2D& other) override;

 protected:
  void update() override;
};

}  // namespace Helicopter
