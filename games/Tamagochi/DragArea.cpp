#include "games/Tamagochi/DragArea.h"

#include "engine/core/Engine.h"
#include "games/Tamagochi/Controller.h"

namespace Tamagochi {

void DragArea::onPointerEnter(const eng::PointerEventData& e) {
  if (e.finger != 0 || inside_) return;
  inside_ = true;
  if (Controller* c = controller.get()) c->AreaEnter();
}

void DragArea::onPointerExit(const eng::PointerEventData& e) {
  if (e.finger == 0) leave();
}

void DragArea::leave() {
  if (!inside_) return;
  inside_ = false;
  if (Controller* c = controller.get()) c->AreaExit();
}

void DragArea::update() {
  if (!inside_) return;
  // A finger lifted over the truck leaves it too (the pointer sends no exit on a release).
  if (!eng::input().pointerHeld(0)) {
    leave();
    return;
  }
  if (Controller* c = controller.get()) c->DragingArea();
}

void DragArea::onDisable() { leave(); }

}  // namespace Tamagochi
