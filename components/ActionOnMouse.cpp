/*
 * Runs the press or release callback from a local copy, so reassigning the member cannot destroy
 * the function being run.
 */
#include "components/ActionOnMouse.h"

void ActionOnMouse::onPointerDown(const eng::PointerEventData&) {
  if (actionDown) {
    const std::function<void()> f = actionDown;  // the callback may replace itself
    f();
  }
}

void ActionOnMouse::onPointerUp(const eng::PointerEventData&) {
  if (actionUp) {
    const std::function<void()> f = actionUp;
    f();
  }
}
