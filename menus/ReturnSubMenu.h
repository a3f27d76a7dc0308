#pragma once
// A control that goes back to the chapter's sub-menu.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

class ReturnSubMenu : public eng::Component, public eng::PointerHandler {
 public:
  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};
