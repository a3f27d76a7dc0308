#pragma once
// A right picture: a finger that moves onto it while held tells the controller which partner
// lies under it, and leaving it clears that again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Bonding {

class Controller;

class RightConnection : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  /// The left picture this one is the partner of on this board (set at every deal).
  int index = -1;

  void onPointerEnter(const eng::PointerEventData& data) override;
  void onPointerExit(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Bonding
