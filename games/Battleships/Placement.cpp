// The child's placing of its boats in a match: a boat taken from the panel and dropped on the
// child's sea, placed boats moved or turned, and the button that ends placing.
#include <algorithm>

#include "components/Hand.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"

namespace Battleships {

void Controller::PlayerPlacementDown(eng::Vec2 screen, const ShipModel& shipModel, PanelShip& panelShip) {
  eng::RectTransform* parent = playerShipsParentTransform.get();
  if (!placingShips || !parent || !shipTemplate || placementShip) return;
  eng::Object& o = eng::instantiate(shipTemplate, &parent->object());
  Ship* ship = o.get<Ship>();
  if (!ship) return;
  eng::RectTransform& rt = eng::RectTransform::of(o);
  ship->Set(rt, 0, 0, shipModel.size);
  ship->Set(shipModel.sprite);
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.pivot = {0, 1};
  rt.sizeDelta = {Pitch() * static_cast<float>(shipModel.size), Pitch()};
  if (eng::Image* i = ship->image.get()) i->raycastTarget = false;  // not pressed until it is placed
  placementObject = o;
  placementRect = rt;
  placementShip = *ship;
  placementPanelShip = panelShip;
  // No cell yet: a boat that never snaps to a free cell is not placed, wherever it was before.
  placementPositionX = placementPositionY = -1;
  placementEntered = false;
  PlayerPlacementDrag(screen);
}

void Controller::PlayerPlacementDrag(eng::Vec2 screen) {
  eng::RectTransform* rt = placementRect.get();
  Ship* ship = placementShip.get();
  eng::RectTransform* parent = playerShipsParentTransform.get();
  if (!rt || !ship || !parent) return;
  if (std::optional<std::pair<int, int>> cell = CellUnder(true, screen)) {
    placementEntered = true;
    // The finger holds the boat by its first cell; it snaps to the cells when they are free.
    if (Fits(true, cell->first, cell->second, ship->size, true)) {
      placementPositionX = cell->first;
      placementPositionY = cell->second;
      rt->setAnchoredPosition({Pitch() * static_cast<float>(cell->first), -Pitch() * static_cast<float>(cell->second)});
    }
    return;
  }
  if (placementEntered) return;  // once over the board, it waits at its last cell
  // Off the board it follows the finger, held by the middle of its first cell.
  const eng::Rect p = parent->rect();
  const eng::Vec2 at = ToCanvas(screen);
  rt->setAnchoredPosition({at.x - p.x - Pitch() / 2, at.y - (p.y + p.h) + Pitch() / 2});
}

void Controller::PlayerPlacementUp(eng::Vec2 screen) {
  PlayerPlacementDrag(screen);
  Ship* ship = placementShip.get();
  PanelShip* entry = placementPanelShip.get();
  eng::Object* o = placementObject.get();
  const bool snapped = placementPositionX >= 0 && placementPositionY >= 0;
  placementObject = {};
  placementRect = {};
  placementShip = {};
  placementPanelShip = {};
  if (!ship || !o) return;
  if (!placementEntered || !snapped || !Fits(true, placementPositionX, placementPositionY, ship->size, true)) {
    o->destroy();  // dropped off the sea, or never on free cells: back to the panel
    return;
  }
  if (entry) entry->Substract();
  ship->Set(eng::RectTransform::of(*o), placementPositionX, placementPositionY, ship->size);
  AnchorShip(*ship);
  MarkShip(*ship, true, true);
  ship->placed = true;
  if (eng::Image* i = ship->image.get()) i->raycastTarget = true;
  ++totalPlayerShips;
  seams::sound().PlayEffect(placeSound);
  React("ok");
  if (!firstShipDone_) {
    firstShipDone_ = true;
    StopHand();
    seams::sound().StopType(SoundNarration);
    seams::sound().PlayNarration("Battleships_Turn");
  }
  if (totalPlayerShips == totalBoardShips) {
    if (eng::Object* p = placementPanel.get()) p->setActive(false);
    if (eng::Object* f = placementFinishPanel.get()) f->setActive(true);
    seams::sound().StopType(SoundNarration);
    seams::sound().PlayNarration("Battleships_Ready");
    HandTapFinish();
  }
}

void Controller::ShipMovementDown(Ship& ship, eng::Vec2 screen) {
  if (!placingShips || movementShip) return;
  movementShip = ship;
  movementRect = ship.rect;
  movementPosX = ship.x;
  movementPosY = ship.y;
  movedShip_ = false;
  // The boat keeps the cell the finger took it by under the finger.
  grabCell_ = 0;
  if (std::optional<std::pair<int, int>> cell = CellUnder(true, screen))
    grabCell_ = std::clamp(ship.horizontal ? cell->first - ship.x : cell->second - ship.y, 0, ship.size - 1);
  MarkShip(ship, true, false);
}

void Controller::ShipMovementDrag(Ship& ship, eng::Vec2 screen) {
  if (movementShip.get() != &ship) return;
  std::optional<std::pair<int, int>> cell = CellUnder(true, screen);
  if (!cell) return;
  const int x = ship.horizontal ? cell->first - grabCell_ : cell->first;
  const int y = ship.horizontal ? cell->second : cell->second - grabCell_;
  if (!Fits(true, x, y, ship.size, ship.horizontal)) return;
  if (x == movementPosX && y == movementPosY) return;
  movedShip_ = true;
  movementPosX = x;
  movementPosY = y;
  if (eng::RectTransform* rt = movementRect.get())
    rt->setAnchoredPosition({Pitch() * static_cast<float>(movementPosX), -Pitch() * static_cast<float>(movementPosY)});
}

void Controller::ShipMovementUp(Ship& ship, eng::Vec2) {
  if (movementShip.get() != &ship) return;
  ship.SetPosition(movementPosX, movementPosY);
  AnchorShip(ship);
  MarkShip(ship, true, true);
  movementShip = {};
  movementRect = {};
  // A tap that did not move the boat turns it round.
  if (!movedShip_) RotateShip(ship, true);
  seams::sound().PlayEffect(placeSound);
}

void Controller::CallbackFinishShipPlacement() {
  if (!placingShips || totalPlayerShips < totalBoardShips) return;
  placingShips = false;
  StopHand();
  if (eng::Object* f = placementFinishPanel.get()) f->setActive(false);
  for (eng::Ref<Cell>& c : playerCells)
    if (Cell* cell = c.get())
      if (Ship* s = cell->ship.get()) s->placed = false;  // the boats stay put once the battle begins
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration("Battleships_Fire");
  EnemyPlacementStart();
}

}  // namespace Battleships
