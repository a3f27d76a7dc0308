/*
 * Runs the duel's boards: lays out the two grids, builds their cells over time, places and turns
 * boats, and maps screen points to cells. Start2() fixes the measurements and then selects the
 * solo mode; each change of mode clears everything and starts BuildBoard(), whose last step either
 * hides Keld's boats or opens the child's placement panel. The cell lists are the record of where
 * boats lie, and MarkShip() keeps them in step with the boats. Pitch and board corners must be set
 * before any boat is placed or any point is looked up.
 */
#include "games/Battleships/Controller.h"

#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "core/ManagerScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/BoardTap.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/PanelShip.h"
#include "games/Battleships/Ship.h"

namespace Battleships {
namespace {

std::size_t index(int size, int x, int y) { return static_cast<std::size_t>(y * size + x); }

void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* p = o.get()) p->setActive(on);
}

/// Deletes every child of `parent`, switched off first so a layout no longer counts them in
/// the frame before they go.
void clearChildren(eng::Object* parent) {
  if (!parent) return;
  // The loop walks forward through a list it is deleting from, which works only while destroy()
  // leaves the children in place until later.
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    parent->child(i)->setActive(false);
    parent->child(i)->destroy();
  }
}

}  // namespace

// Cells, boats, panel entries and tap areas find the controller through these static references,
// so only one controller can be served at a time.
void Controller::awake() {
  Cell::controller = *this;
  Ship::controller = *this;
  PanelShip::controller = *this;
  BoardTap::controller = *this;
}

// Each reference is emptied only if it still points here; another controller that woke up in the
// meantime keeps its own.
void Controller::onDestroy() {
  if (Cell::controller.get() == this) Cell::controller = {};
  if (Ship::controller.get() == this) Ship::controller = {};
  if (PanelShip::controller.get() == this) PanelShip::controller = {};
  if (BoardTap::controller.get() == this) BoardTap::controller = {};
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
}

void Controller::Start2() {
  gameTimeMode = false;
  // Layout: both boards are squares of the child's board's larger side.
  eng::RectTransform* player = playerGridRectTransform.get();
  eng::RectTransform* enemy = enemyGridRectTransform.get();
  if (!player || !enemy) {
    eng::log::error("Battleships: the scene has no boards; nothing to play");
    return;
  }
  const eng::Rect pr = player->rect();
  // The larger side is taken so that both boards come out square and equal, and one pitch serves
  // for both.
  const float m = std::max(std::abs(pr.w), std::abs(pr.h));
  const float pitch = m / static_cast<float>(size);
  for (eng::GridLayout* g : {playerBoardGridLayout.get(), enemyBoardGridLayout.get(), playerMarksGridLayout.get(),
                             enemyMarksGridLayout.get()}) {
    if (!g) continue;
    g->spacing = {spacing, spacing};
    // A cell is the pitch less one spacing, with half a spacing as padding. With a side of 500, 5
    // cells and a spacing of 2, cells are 98 wide: 490, plus 8 between them and 2 at the edges,
    // fills the 500.
    g->cellSize = eng::Vec2{1, 1} * ((m - spacing * static_cast<float>(size)) / static_cast<float>(size));
    g->padding = spacing / 2;
    g->constraint = eng::GridConstraint::FixedColumnCount;
    g->constraintCount = size;
  }
  cellSize = {pitch, pitch};
  for (eng::RectTransform* r : {player, enemy}) {
    r->pivot = {0, 1};
    r->sizeDelta = {m, m};
  }
  const eng::Rect er = enemy->rect();
  // The stored corners are the top left ones: y grows upwards, so the top is y plus the height.
  // CellUnder() counts columns to the right and rows down from there.
  playerGridRectX = pr.x;
  playerGridRectY = pr.y + pr.h;
  enemyGridRectX = er.x;
  enemyGridRectY = er.y + er.h;

  setActive(placementPanel, false);
  setActive(placementFinishPanel, false);
  // The first total counts boats and the second their cells: two boats of 2 and one of 3 give 3
  // and 7.
  totalBoardShips = totalHits = 0;
  for (const ShipModel& s : shipModels) {
    totalBoardShips += s.amount;
    totalHits += s.amount * s.size;
  }
  // This comes last because the build it starts ends in placing boats, which are sized by the
  // pitch set above.
  CallbackSelectMode(Mode::Solo);
  startRoutine(SayModes());
}

eng::Routine Controller::SayModes() {
  co_await eng::nextFrame();  // after the instruction, which the game root queues as play starts
  if (solo && !gameFinished) seams::sound().PlayNarration("Battleships_Modes");
}

// Changing the mode throws away the game in progress, boats and shots included. Requests are
// ignored once the game is over or while the transition shows.
void Controller::CallbackSelectMode(Mode mode) {
  if (gameFinished || transitionMode) return;
  const bool wantSolo = mode == Mode::Solo;
  // `solo` is true from the beginning, so without modeChosen_ the first call from Start2() would
  // return here and no board would be built.
  if (modeChosen_ && wantSolo == solo) return;  // the mode already being played goes on
  modeChosen_ = true;
  solo = wantSolo;
  // The mode has to be stored before this call, since ClearBoards() redraws the row of shots
  // according to it.
  ClearBoards();
  MarkMode();
  if (solo) {
    if (eng::RectTransform* r = playerGridRectTransform.get()) r->object().setActive(false);
    // The count is set outright, not added to: a build that was stopped halfway never reaches its
    // own decrement.
    boardsBuilding_ = 1;
    enemyBuild_ = startRoutine(BuildBoard(false, Then::EnemyPlacement));
    return;
  }
  if (eng::RectTransform* r = playerGridRectTransform.get()) r->object().setActive(true);
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration("Battleships_Place");
  boardsBuilding_ = 2;
  playerBuild_ = startRoutine(BuildBoard(true, Then::Nothing));
  enemyBuild_ = startRoutine(BuildBoard(false, Then::ChildPlacement));
}

void Controller::MarkMode() {
  setActive(soloMark, solo);
  setActive(matchMark, !solo);
}

void Controller::ClearBoards() {
  // Routines are stopped before the cells go, or a build halfway through would keep writing new
  // cells into the emptied lists.
  stopRoutine(enemyBuild_);
  stopRoutine(playerBuild_);
  stopRoutine(enemyTurn_);
  enemyBuild_ = playerBuild_ = enemyTurn_ = {};
  for (bool playerBoard : {true, false}) {
    for (const eng::Ref<Cell>& c : Cells(playerBoard))
      if (Cell* cell = c.get()) {
        cell->object().setActive(false);
        cell->object().destroy();
        // The mark hangs under the marks grid and not under its cell, so destroying the cell would
        // leave it behind.
        if (eng::Image* m = cell->marker.get()) {
          m->object().setActive(false);
          m->object().destroy();
        }
      }
    // The lists get their full length with empty references. BuildBoard() can then write by index,
    // and CellAt() gives null for a square not built yet.
    Cells(playerBoard).assign(static_cast<std::size_t>(size * size), {});
  }
  clearChildren(playerShipsParentTransform ? &playerShipsParentTransform->object() : nullptr);
  clearChildren(enemyShipsParentTransform ? &enemyShipsParentTransform->object() : nullptr);
  clearChildren(placementParent.get());
  if (eng::Object* o = placementObject.get()) o->destroy();
  placementObject = {};
  placementRect = {};
  placementShip = {};
  placementPanelShip = {};
  movementShip = {};
  movementRect = {};
  placingShips = playerTurn = false;
  totalPlayerShips = playerHits = enemyHits = currentTries = enemyShipCells = 0;
  lastHit = false;
  lastCell = {};
  setActive(placementPanel, false);
  setActive(placementFinishPanel, false);
  setActive(playerClickDetection, false);
  setActive(enemyClickDetection, false);
  StopHand();
  ShowShots();
}

// Fills one board cell by cell and then carries on with `then`. The wait after each cell makes it
// gradual: 25 cells at 0.1 seconds take about 2.5 seconds.
eng::Routine Controller::BuildBoard(bool playerBoard, Then then) {
  const eng::Ref<eng::GridLayout> layoutRef = playerBoard ? playerBoardGridLayout : enemyBoardGridLayout;
  const eng::Ref<eng::GridLayout> marksRef = playerBoard ? playerMarksGridLayout : enemyMarksGridLayout;
  for (int i = 0; i < size * size; ++i) {
    // The grids are looked up again on each pass because they may have been destroyed during the
    // wait.
    eng::GridLayout* g = layoutRef.get();
    eng::GridLayout* marks = marksRef.get();
    // Missing grids or templates end the filling only; the count below still drops, so a wait for
    // both boards is not left hanging.
    if (!g || !marks || !cellTemplate || !markTemplate) break;
    eng::Object& o = eng::instantiate(cellTemplate, &g->object());
    eng::Object& mark = eng::instantiate(markTemplate, &marks->object());
    if (Cell* cell = o.get<Cell>()) {
      // Cells run row by row from the top: on a board of 5, cell 7 is column 2 of row 1. CellAt()
      // relies on the same order.
      cell->y = i / size;
      cell->x = i % size;
      cell->marker = mark.get<eng::Image>();
      cell->Hit(false);
      Cells(playerBoard)[static_cast<std::size_t>(i)] = *cell;
    }
    g->layoutNow();
    marks->layoutNow();
    co_await eng::waitSeconds(cellOffsetTime);
  }
  --boardsBuilding_;
  if (playerBoard) playerBuild_ = {};
  else enemyBuild_ = {};
  switch (then) {
    case Then::EnemyPlacement: EnemyPlacementStart(); break;
    case Then::ChildPlacement: {
      // Both boards are built together; the child's may still be going when Keld's is done.
      co_await eng::waitUntil([this] { return boardsBuilding_ == 0; });
      placingShips = true;
      for (const ShipModel& model : shipModels) {
        if (!placementButtonTemplate || !placementParent) break;
        eng::Object& entry = eng::instantiate(placementButtonTemplate, placementParent.get());
        if (PanelShip* p = entry.get<PanelShip>()) p->Set(model);
      }
      if (eng::GridLayout* g = placementParent ? placementParent->get<eng::GridLayout>() : nullptr) g->layoutNow();
      setActive(placementPanel, true);
      if (!firstShipDone_) HandDragNextShip();
      break;
    }
    case Then::Nothing: break;
  }
}

// Places Keld's fleet and opens the shooting. Berths are drawn against a local set of flags, which
// Occupy() updates after each boat so that later draws take it into account.
void Controller::EnemyPlacementStart() {
  std::vector<bool> taken(static_cast<std::size_t>(size * size), false);
  enemyShipCells = 0;
  for (const ShipModel& model : shipModels)
    for (int k = 0; k < model.amount; ++k) {
      std::optional<Berth> berth = DrawBerth(taken, size, model.size, eng::random());
      if (!berth) {
        eng::log::error("Battleships: no room left on Keld's board for a boat of {}; he plays without it", model.size);
        continue;
      }
      Occupy(taken, size, *berth, model.size);
      // Only boats really placed are counted, so the number matches what can be hit on the board.
      if (PlaceShip(false, model, *berth)) enemyShipCells += model.size;
    }
  // The child's own sea takes taps only in a match. The first shot is the child's in both modes.
  setActive(playerClickDetection, !solo);
  setActive(enemyClickDetection, true);
  playerTurn = true;
  if (!firstShotDone_) HandTapCell();
}

// Creates a boat with its first cell, the leftmost or the topmost, at the berth and enters it in
// the board's cells. Gives null, with no cell marked, when the parent, the template or its Ship
// component is missing.
Ship* Controller::PlaceShip(bool playerBoard, const ShipModel& model, Berth at) {
  eng::RectTransform* parent = (playerBoard ? playerShipsParentTransform : enemyShipsParentTransform).get();
  if (!parent || !shipTemplate) return nullptr;
  eng::Object& o = eng::instantiate(shipTemplate, &parent->object());
  Ship* ship = o.get<Ship>();
  if (!ship) return nullptr;
  eng::RectTransform& rt = eng::RectTransform::of(o);
  ship->Set(rt, at.x, at.y, model.size);
  ship->enemy = !playerBoard;
  ship->horizontal = at.horizontal;
  ship->Set(playerBoard ? model.sprite : model.enemySprite);
  // Side, direction and length must be set by now: the boat's measures and its picture are worked
  // out from them.
  AnchorShip(*ship);
  if (!playerBoard)
    if (eng::Image* i = ship->image.get()) {
      i->raycastTarget = false;  // taps go through to the sea
      o.setActive(false);        // hidden until a shot finds it
    }
  MarkShip(*ship, playerBoard, true);
  return ship;
}

void Controller::AnchorShip(Ship& ship) {
  eng::RectTransform* rt = ship.rect.get();
  if (!rt) return;
  const float pitch = Pitch();
  // Anchor and pivot sit at the top left, so the position is the first cell's corner, with y
  // negative going down. At a pitch of 100, a flat boat of 3 at column 1, row 2 is 300 by 100 at
  // (100, -200).
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0, 1};
  const float length = pitch * static_cast<float>(ship.size);
  rt->sizeDelta = ship.horizontal ? eng::Vec2{length, pitch} : eng::Vec2{pitch, length};
  rt->setAnchoredPosition({pitch * static_cast<float>(ship.x), -pitch * static_cast<float>(ship.y)});
  // Vertical boats have pictures of their own, so what the child presses is what it sees.
  const std::string base = ship.enemy ? "battleships/ship_keld_" : "battleships/ship_";
  ship.Set(base + std::to_string(ship.size) + (ship.horizontal ? "" : "_v"));
}

// Enters a boat in the cells it covers, or takes it out. Clearing goes by the boat's present place
// and direction, so it must be done before either changes. Squares off the board are skipped.
void Controller::MarkShip(Ship& ship, bool playerBoard, bool has) {
  for (int k = 0; k < ship.size; ++k) {
    const int x = ship.horizontal ? ship.x + k : ship.x, y = ship.horizontal ? ship.y : ship.y + k;
    if (Cell* c = CellAt(playerBoard, x, y)) {
      c->hasShip = has;
      c->ship = has ? eng::Ref<Ship>(ship) : eng::Ref<Ship>();
    }
  }
}

// Reads the boats now marked in the cells, so a boat being moved or turned has to be unmarked
// first or it would stand in its own way.
bool Controller::Fits(bool playerBoard, int x, int y, int length, bool horizontal) const {
  std::vector<bool> taken(static_cast<std::size_t>(size * size), false);
  const std::vector<eng::Ref<Cell>>& cells = Cells(playerBoard);
  for (std::size_t i = 0; i < cells.size() && i < taken.size(); ++i)
    if (const Cell* c = cells[i].get()) taken[i] = c->hasShip;
  // The row goes before the column here, the reverse of this method's own order.
  return HasFreeSpace(taken, size, y, x, length, horizontal);
}

void Controller::RotateShip(Ship& ship, bool playerBoard) {
  // The boat leaves its cells for the test and is marked again below whether it turned or not.
  // Skipping that would leave it on the board with no cell knowing of it.
  MarkShip(ship, playerBoard, false);
  if (Fits(playerBoard, ship.x, ship.y, ship.size, !ship.horizontal) && ship.size > 1) {
    ship.horizontal = !ship.horizontal;
    AnchorShip(ship);
  }
  MarkShip(ship, playerBoard, true);
}

Cell* Controller::CellAt(bool playerBoard, int x, int y) const {
  // Checking the index alone would not do: on a board of 5, column 5 of row 0 would give index 5,
  // which is the first cell of row 1.
  if (x < 0 || y < 0 || x >= size || y >= size) return nullptr;
  const std::vector<eng::Ref<Cell>>& cells = Cells(playerBoard);
  const std::size_t i = index(size, x, y);
  return i < cells.size() ? cells[i].get() : nullptr;
}

// Turns pixels into canvas units: at a scale of 1.5, 300 pixels become 200 units. The enemy grid's
// scale is used for both boards, which relies on their sharing one. Without a usable scale the
// point is only divided by 1.
eng::Vec2 Controller::ToCanvas(eng::Vec2 screen) const {
  const eng::RectTransform* r = enemyGridRectTransform.get();
  const float k = r ? r->canvasScale() : 1.f;
  return screen / (k > 0 ? k : 1.f);
}

std::optional<std::pair<int, int>> Controller::CellUnder(bool playerBoard, eng::Vec2 screen) const {
  const float pitch = Pitch();
  // The pitch is zero until Start2() has measured the boards, and it is a divisor below.
  if (pitch <= 0) return std::nullopt;
  const eng::Vec2 p = ToCanvas(screen);
  const float left = playerBoard ? playerGridRectX : enemyGridRectX;
  const float top = playerBoard ? playerGridRectY : enemyGridRectY;
  const float side = pitch * static_cast<float>(size);
  // The edges count as inside. With left 50, top 600 and a pitch of 100, the point (270, 450) is
  // 220 across and 150 down, so column 2, row 1.
  if (p.x < left || p.x > left + side || p.y > top || p.y < top - side) return std::nullopt;
  // A tap on the board's right or bottom edge lands on the last cell, not one past it.
  const int column = std::clamp(static_cast<int>(std::floor((p.x - left) / pitch)), 0, size - 1);
  const int row = std::clamp(static_cast<int>(std::floor(std::abs(p.y - top) / pitch)), 0, size - 1);
  return std::pair{column, row};
}

void Controller::ShowShots() {
  setActive(shotsRow, solo);
  for (std::size_t i = 0; i < shotImages.size(); ++i)
    if (eng::Image* img = shotImages[i].get()) {
      // Pictures beyond the number of tries are hidden, and used shots are shown from the right
      // end: with 10 tries and 3 fired, the first 7 stay fresh and the last 3 are spent.
      img->object().setActive(static_cast<int>(i) < soloTries);
      img->sprite = static_cast<int>(i) < soloTries - currentTries ? "battleships/shot" : "battleships/shot_used";
    }
}

void Controller::React(const char* animation) {
  eng::SkeletonAnimation* keld = keldAnim.get();
  if (!keld) return;
  const bool talk = std::string_view(animation) == "talk";
  // Talking loops until another animation replaces it; any other plays once and falls back to the
  // queued idle.
  keld->setAnimation(0, animation, talk);
  if (!talk) keld->addAnimation(0, "idle", true);
}

// Closes the duel: hand, Keld's turn and both tap areas are shut off before the boats are
// revealed, so no further shot comes in. Narration still playing is cut so the result is not
// spoken over it.
void Controller::End2() {
  StopHand();
  stopRoutine(enemyTurn_);
  enemyTurn_ = {};
  playerTurn = false;
  setActive(enemyClickDetection, false);
  setActive(playerClickDetection, false);
  RevealEnemyShips();
  React(victory ? "ok" : "wrong");
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(victory ? "Battleships_Win" : "Battleships_Lose");
}

void Controller::Restart2() { ManagerScenes::LoadScene("Battleships"); }

}  // namespace Battleships
