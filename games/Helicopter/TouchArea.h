#pragma once
// The touch area over the whole screen: a finger down on it climbs, lifting it lets the
// helicopter sink.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Helicopter {

class Controller;

class TouchArea : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;

 protected:
  void onDisable() override;
};

}  // namespace Helicopter
