#pragma once
// A tap on the truck toots its horn and Brax waves from the cab: something for the finger that
// goes to the truck instead of the boxes. At most one toot a second, and only during play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Racing {

class Controller;

class Horn : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<Controller> controller;
  int toots = 0;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 private:
  double lastToot_ = -10;
};

}  // namespace Racing
