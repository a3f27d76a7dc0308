#pragma once
// A place on the vehicle's frame: the outline of the part that belongs there, and the part
// itself, hidden until it is placed. It notes while the dragged part is over it (`pieceIn`),
// and while the child drags a part that fits here its outline breathes, so the place can be
// found without reading.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace eng {
class SpriteRenderer;
}

namespace Build {

class Controller;

class Puzzle : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// The part that fits here.
  int index = -1;
  bool isWheel = false;
  /// The dragged part is over this place.
  bool pieceIn = false;
  bool placed = false;
  eng::Ref<eng::SpriteRenderer> outline;

  /// The part is placed: it shows, its outline goes, the place takes no more drops.
  void Place();
  /// True when the part being dragged now would fit here.
  bool Fits() const;

  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

 protected:
  void update() override;

 private:
  float breath_ = 0;
};

}  // namespace Build
