#pragma once
// A floating card to collect: it bobs up and down and breathes in size. The helicopter touching
// it while it shows collects it; each time it comes round again (the wrap zone tagged "Respawn")
// it floats at a new height, until the finish has begun, when it stays away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace eng {
class SpriteRenderer;
}

namespace Helicopter {

class Controller;

class Card : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// The lowest and highest height it floats at.
  eng::Vec2 rangePosY{-1.2f, 2.2f};
  float bonceSpeed = 2;
  /// How far it bobs up and down.
  float bounce = 0.15f;
  /// Its smallest and largest scale.
  eng::Vec2 scaleRange{0.92f, 1.05f};
  float scaleSpeed = 2.5f;
  /// The height it floats about.
  float initialY = 0;

  /// True while the card shows (and so can be collected).
  bool shown() const;
  /// The card's picture, on its child: it breathes in size while the card's collider does not.
  eng::SpriteRenderer* face() const;

  void onTriggerEnter(eng::Collider2D& other) override;

 protected:
  void update() override;
};

}  // namespace Helicopter
