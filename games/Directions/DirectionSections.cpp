#include "games/Directions/DirectionSections.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Directions/ArrowDrag.h"
#include "games/Directions/Controller.h"

namespace Directions {

void DirectionSections::Fill(ArrowType t) {
  type = t;
  eng::Object* a = arrow.get();
  eng::SpriteRenderer* sr = a ? a->get<eng::SpriteRenderer>() : nullptr;
  if (!sr) return;
  sr->setEnabled(t != ArrowType::NoneArrow);
  if (t != ArrowType::NoneArrow) ArrowDrag::Orient(*a, *sr, t);
}

void DirectionSections::onPointerEnter(const eng::PointerEventData&) {
  isInside = true;
  if (ArrowDrag* d = draggingArrow.get()) d->inPanel = true;
}

void DirectionSections::onPointerExit(const eng::PointerEventData&) {
  isInside = false;
  if (ArrowDrag* d = draggingArrow.get()) d->inPanel = false;
}

void DirectionSections::onPointerDown(const eng::PointerEventData&) {
  Controller* c = controller.get();
  ArrowDrag* d = draggingArrow.get();
  if (type == ArrowType::NoneArrow || !c || !d || c->Busy() || c->arrowsActive <= 0) return;
  // Whichever filled slot is pressed, the last arrow is the one picked up.
  d->StartDrag(c->SlotType(c->arrowsActive - 1));
  c->RemoveDirection();
}

void DirectionSections::update() {
  const eng::Input& in = eng::input();
  if (!isInside) return;
  if (in.pointerUp(0)) {
    // A finger let go over this slot: what it carried goes into the next free slot.
    isInside = false;
    Controller* c = controller.get();
    ArrowDrag* d = draggingArrow.get();
    if (d) d->inPanel = false;
    if (c && !c->Busy())
      c->AddDirectionArrow();
    else if (d)
      d->EndDrag();
  } else if (!in.pointerHeld(0)) {
    isInside = false;  // let go in an earlier frame (no exit comes with a release)
  }
}

}  // namespace Directions
