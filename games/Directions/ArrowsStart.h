#pragma once
// One of the four arrows to take from: pressing it picks up an arrow of its kind, and a tap
// (press and release on it) places that arrow straight into the next free slot.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Directions/CellType.h"

namespace Directions {

class Controller;

class ArrowsStart : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  ArrowType type = ArrowType::RightArrow;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerClick(const eng::PointerEventData&) override;
  /// A wobbly tap still counts as a tap.
  bool handlesDrag() const override { return false; }
};

}  // namespace Directions
