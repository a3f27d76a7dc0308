#pragma once
// A world object the finger drags around; it grows a little while held.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace Showcase {

class Draggable : public eng::Component, public eng::PointerHandler {
 public:
  void onPointerDown(const eng::PointerEventData& e) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

 private:
  eng::Vec2 grab_{};
};

}  // namespace Showcase
