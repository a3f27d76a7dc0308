#pragma once
// ActionOnClick: a press on the object (through its collider or hit box) runs every callback
// in `function`, in order. The scene builder decides what a press does.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

class ActionOnClick : public eng::Component, public eng::PointerHandler {
 public:
  std::vector<std::function<void()>> function;

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};
