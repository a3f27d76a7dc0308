#pragma once
// The go button: pressed and released on it, the truck sets off along the arrows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Directions {

class Controller;

class CheckRoad : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Directions
