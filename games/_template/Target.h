#pragma once
// What the child presses: a tap on it tells the controller.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace GameTemplate {

class Controller;

class Target : public eng::Component, public eng::PointerHandler {
 public:
  static inline Controller* controller = nullptr;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace GameTemplate
