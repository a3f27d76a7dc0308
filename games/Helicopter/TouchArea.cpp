#include "games/Helicopter/TouchArea.h"

#include "games/Helicopter/Controller.h"

namespace Helicopter {

void TouchArea::onPointerDown(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->StartUp();
}

void TouchArea::onPointerUp(const eng::PointerEventData&) {
  if (Controller* c = controller.get()) c->EndUp();
}

// Hidden while the finger is down (the finish), the area gets no release: the climb ends here.
void TouchArea::onDisable() {
  if (Controller* c = controller.get()) c->EndUp();
}

}  // namespace Helicopter
