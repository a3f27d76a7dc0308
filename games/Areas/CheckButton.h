#pragma once
// The green check button: pressed and let go on it, it asks the controller to judge the
// picture. It sinks a little while the finger holds it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Areas {

class Controller;

class CheckButton : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// The button's scale while it is held.
  float pressedScale = 0.9f;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;
  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Areas
