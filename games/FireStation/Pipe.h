#pragma once
// A water pipe the child taps: while a choice may be made, a press turns its valve (the
// skeletal animation "animation") and tells the controller which pipe it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace FireStation {

class Controller;

class Pipe : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  int id = 0;  ///< 1 to 3

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace FireStation
