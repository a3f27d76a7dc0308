// The tutorial hand. It taps a square of Keld's sea until the first shot, drags the first boat
// from the panel onto the child's sea until it lies there, and taps the ready button. After
// that, when the child has not touched the screen for `handQuietTime` seconds, it comes back to
// show the step waiting now (the next shot, the next boat, the green button) and goes at the
// child's next press.
#include <cstdlib>

#include "components/Hand.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"

namespace Battleships {
namespace {

eng::Vec3 centreOf(eng::Object& o) { return eng::Vec3{eng::RectTransform::of(o).rect().center(), 0}; }

}  // namespace

void Controller::Update2() {
  const eng::Input& in = eng::input();
  if (in.pointerDown() || in.pointerHeld()) {
    quietSeconds_ = 0;
    if (handReturned_) {
      handReturned_ = false;
      StopHand();
    }
    return;
  }
  const Hand* h = hand.get();
  // The quiet time counts only while the hand is away and there is something for the child to do.
  if (!h || h->object().activeSelf() || !ChildCanAct()) {
    quietSeconds_ = 0;
    return;
  }
  quietSeconds_ += eng::time().deltaTime();
  if (quietSeconds_ < handQuietTime) return;
  quietSeconds_ = 0;
  if (placingShips) {
    if (totalPlayerShips >= totalBoardShips) HandTapFinish();
    else HandDragNextShip();
  } else {
    HandTapCell();
  }
  handReturned_ = h->object().activeSelf();
}

bool Controller::ChildCanAct() const {
  if (boardsBuilding_ > 0 || Placing() || movementShip) return false;
  return placingShips || playerTurn;
}

Cell* Controller::NextShot() const {
  // A boat found and not yet sunk shows where the rest of it lies: the hand goes there first.
  for (const eng::Ref<Cell>& r : enemyCells)
    if (const Cell* c = r.get(); c && !c->hit && c->hasShip)
      if (const Ship* s = c->ship.get(); s && s->object().activeSelf()) return r.get();
  // Otherwise the open square nearest the middle of the sea.
  Cell* best = nullptr;
  int bestDistance = 0;
  for (const eng::Ref<Cell>& r : enemyCells) {
    Cell* c = r.get();
    if (!c || c->hit) continue;
    const int d = std::abs(2 * c->x - (size - 1)) + std::abs(2 * c->y - (size - 1));
    if (!best || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

void Controller::HandTapCell() {
  Hand* h = hand.get();
  Cell* c = NextShot();
  if (!h || !c) return;
  h->object().setActive(true);
  h->Click(centreOf(c->object()));
}

void Controller::HandDragNextShip() {
  Hand* h = hand.get();
  eng::Object* entries = placementParent.get();
  if (!h || !entries) return;
  PanelShip* next = nullptr;
  for (std::size_t i = 0; i < entries->childCount() && !next; ++i)
    if (PanelShip* p = entries->child(i)->get<PanelShip>(); p && p->amount > 0) next = p;
  if (!next) return;
  // The boat is held by its first square and lies along the row: the first free berth in
  // reading order, from the second row, as the first boat was shown.
  const int length = next->shipModel.size;
  for (int k = 0; k < size * size; ++k) {
    const int y = (k / size + 1) % size, x = k % size;
    if (!Fits(true, x, y, length, true)) continue;
    Cell* c = CellAt(true, x, y);
    if (!c) return;
    h->object().setActive(true);
    h->HoldAndTravel(centreOf(next->object()), centreOf(c->object()), 1.5f);
    return;
  }
}

void Controller::HandTapFinish() {
  Hand* h = hand.get();
  eng::Object* f = placementFinishPanel.get();
  if (!h || !f) return;
  eng::Object* button = f->find("Button");
  h->object().setActive(true);
  h->Click(centreOf(button ? *button : *f));
}

void Controller::StopHand() {
  handReturned_ = false;
  if (Hand* h = hand.get()) {
    h->StopHand();
    h->object().setActive(false);
  }
}

}  // namespace Battleships
