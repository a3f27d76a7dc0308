#include "components/ActionOnClick.h"

void ActionOnClick::onPointerDown(const eng::PointerEventData&) {
  // A callback may add to the list or delete this object: run over a copy.
  const std::vector<std::function<void()>> calls = function;
  for (const std::function<void()>& f : calls)
    if (f) f();
}
