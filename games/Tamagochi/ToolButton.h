#pragma once
// A tool's button: pressing it picks the tool when it is the current step's; any other tool
// gets a hint towards the right one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Tamagochi/WashingPhase.h"

namespace Tamagochi {

class Controller;

class ToolButton : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  WashingPhase phase = WashingPhase::None;

  void onPointerDown(const eng::PointerEventData& e) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Tamagochi
