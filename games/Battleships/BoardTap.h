#pragma once
// The area over a board that takes taps once play begins: on Keld's sea a tap is a shot, on the
// child's own sea it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Battleships {

class Controller;

class BoardTap : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  bool enemyBoard = true;

  void onPointerClick(const eng::PointerEventData& e) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Battleships
