#pragma once
// ActionOnMouse: separate callbacks for the press on the object and for its release, with the
// grid position the owner gives it (a board puts one on each of its cells). The release goes
// to the object that was pressed, wherever the finger is lifted.
#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

class ActionOnMouse : public eng::Component, public eng::PointerHandler {
 public:
  std::function<void()> actionDown;  ///< none by default
  std::function<void()> actionUp;    ///< none by default
  int x = 0;
  int y = 0;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};
