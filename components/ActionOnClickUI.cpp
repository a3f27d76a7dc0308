#include "components/ActionOnClickUI.h"

void ActionOnClickUI::onPointerClick(const eng::PointerEventData&) {
  if (function) {
    const std::function<void()> f = function;  // the callback may replace itself
    f();
  }
}
