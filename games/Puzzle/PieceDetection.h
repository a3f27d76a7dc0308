#pragma once
// A drop slot of the board: the cell where piece `id` belongs. While a finger holds a piece,
// entering the slot's collider tells the controller which slot is under it, leaving it says none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Puzzle {

class Controller;

class PieceDetection : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  int id = 0;

  void onPointerEnter(const eng::PointerEventData&) override;
  void onPointerExit(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Puzzle
