/*
 * Turns a press, drag and release on a panel entry into the controller's PlayerPlacementDown,
 * PlayerPlacementDrag and PlayerPlacementUp. A press leaves the amount alone: the controller calls
 * Substract on release, once the boat has landed on free cells, so a boat dropped elsewhere costs
 * nothing.
 */
#include "games/Battleships/PanelShip.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Battleships/Controller.h"

namespace Battleships {

void PanelShip::Set(const ShipModel& s) {
  shipModel = s;
  amount = s.amount;
  if (eng::Image* i = image.get()) i->sprite = s.sprite;
  Show();
}

void PanelShip::Substract() {
  if (amount > 0) --amount;
  Show();
}

void PanelShip::Show() {
  if (eng::Text* t = counter.get()) t->text = std::to_string(amount);
  // An empty entry fades, so the child sees there is nothing left to take from it.
  if (eng::Image* i = image.get()) i->color = amount > 0 ? eng::Color::white() : eng::Color::white().withAlpha(0.35f);
}

void PanelShip::onPointerDown(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (amount <= 0 || !c || !c->placingShips || c->Placing()) return;
  dragging_ = true;
  c->PlayerPlacementDown(e.screenPosition, shipModel, *this);
}

void PanelShip::onDrag(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (dragging_ && c) c->PlayerPlacementDrag(e.screenPosition);
}

void PanelShip::onPointerUp(const eng::PointerEventData& e) {
  Controller* c = controller.get();
  if (!dragging_) return;
  // Cleared before the controller is looked at, so a press whose controller has gone still ends
  // here and later drags are ignored.
  dragging_ = false;
  if (c) c->PlayerPlacementUp(e.screenPosition);
}

}  // namespace Battleships
