#pragma once
// What the child presses: a tap on it tells the controller.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace GameTemplate {

class Controller;

class Target : public eng::Component, public eng::PointerHandler {
 public:
  /// The game this target belongs to: a checked handle, so it reads as none once the
  /// controller is deleted (never a pointer kept across frames).
  static inline eng::Ref<Controller> controller;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace GameTemplate
