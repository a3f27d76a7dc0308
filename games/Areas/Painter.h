#pragma once
// One area of a picture: a finger on it paints it with the chosen colour. It knows its right
// colour (an index into its picture's palette) and where its hint spot is. The controller
// judges it at the check; a wrong colour is wiped back to white there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/HitSorting.h"

namespace eng {
class SpriteRenderer;
}

namespace Areas {

class Controller;

class Painter : public eng::Component, public eng::PointerHandler, public eng::HitSorting {
 public:
  static inline eng::Ref<Controller> controller;

  /// The area's fill, tinted with its colour (white while unpainted).
  eng::Ref<eng::SpriteRenderer> render;
  /// The right colour: an index into the palette of templates[owner].
  int correctColor = 0;
  /// The index of its picture in the controller's templates.
  int owner = -1;
  bool isPainted = false;
  /// The hint spot, in the area's local space: deep inside what shows of it.
  eng::Vec2 spot;

  /// True when the area has its right colour; otherwise it is wiped (Reset) and false.
  bool PaintedCorrectly();
  /// White again, not painted.
  void Reset();
  /// The hint spot in the world: where a finger surely lands in this area.
  eng::Vec2 SpotWorld() const;

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
  int hitSortingLayer() const override;
  int hitSortingOrder() const override;

 protected:
  void awake() override;
};

}  // namespace Areas
