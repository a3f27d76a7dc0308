// The shots: the child's on Keld's sea, Keld's on the child's in a match, and how a game ends.
#include "components/Hand.h"
#include "core/Main.h"
#include "core/seams/Rewards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/EnemyIA.h"
#include "games/Battleships/Ship.h"

namespace Battleships {
namespace {

constexpr int kHitStars = 25, kSunkStars = 60;

/// Stars from the middle of a cell.
void starsAt(const eng::Object& o, int count) {
  const eng::RectTransform* rt = o.get<eng::RectTransform>();
  eng::Camera* cam = eng::Camera::main();
  if (!rt || !cam) return;
  const eng::Vec2 at = cam->screenToWorld(rt->screenRect().center());
  seams::rewards().StarsExplosionAt(count, eng::Vec3{at, 0}, {2, 6}, {0.4f, 0.7f}, {0.15f, 0.35f});
}

}  // namespace

void Controller::CallbackEnemyDetection(eng::Vec2 screen) {
  if (!playerTurn || gameFinished || transitionMode || placingShips) return;
  std::optional<std::pair<int, int>> at = CellUnder(false, screen);
  Cell* cell = at ? CellAt(false, at->first, at->second) : nullptr;
  if (!cell || cell->hit) return;  // a cell already fired at costs no shot
  FirePlayerShot(*cell);
}

void Controller::FirePlayerShot(Cell& cell) {
  if (!firstShotDone_) {
    firstShotDone_ = true;
    StopHand();
  }
  cell.Hit(true);
  ++currentTries;
  ShowShots();
  if (cell.hasShip) {
    ++playerHits;
    Ship* ship = cell.ship.get();
    const bool sunk = ship && ship->Hit(true);
    if (ship) ship->object().setActive(true);  // found: Keld's boat shows, and the child sees where the rest of it lies
    seams::sound().PlayEffect(boomSound);
    if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->scorePointsSound);
    starsAt(cell.object(), sunk ? kSunkStars : kHitStars);
    React("ok");
    if (sunk && playerHits < enemyShipCells) {
      seams::sound().StopType(SoundNarration);
      seams::sound().PlayNarration("Battleships_Sunk");
    }
  } else {
    seams::sound().PlayEffect(splashSound);
  }
  // The last boat sunk with the last shot wins: the win is judged before the shots are counted.
  if (playerHits >= enemyShipCells) {
    eng::log::info("Game won");
    End(true);
    return;
  }
  if (!solo) {
    playerTurn = false;
    enemyTurn_ = startRoutine(EnemyTurn());
    return;
  }
  if (currentTries >= soloTries) {
    eng::log::info("Game lost");
    End(false);
  }
}

eng::Routine Controller::EnemyTurn() {
  React("talk");
  co_await eng::waitSeconds(computerDelay);  // Keld aims
  enemyTurn_ = {};
  if (gameFinished) co_return;
  EnemyIA();
}

void Controller::EnemyIA() {
  std::vector<bool> fired(static_cast<std::size_t>(size * size), true);
  for (std::size_t i = 0; i < playerCells.size() && i < fired.size(); ++i)
    if (const Cell* c = playerCells[i].get()) fired[i] = c->hit;
  std::optional<Cell2> last;
  if (lastHit)
    if (const Cell* c = lastCell.get()) {
      eng::log::info("Last hit evaluation");
      last = Cell2{c->x, c->y};
    }
  std::optional<Target> aim = ChooseShot(fired, size, last, eng::random());
  if (!aim) {
    eng::log::error("Battleships: every cell of the child's sea has been fired at; the turn goes back");
    playerTurn = true;
    return;
  }
  if (last && !aim->probe) {
    lastHit = false;  // nothing left around the last hit: back to hunting
    lastCell = {};
  }
  Cell* target = CellAt(true, aim->x, aim->y);
  if (!target) {
    playerTurn = true;
    return;
  }
  target->Hit(true);
  if (target->hasShip) {
    lastHit = true;
    lastCell = *target;
    ++enemyHits;
    if (Ship* s = target->ship.get()) s->Hit(false);
    seams::sound().PlayEffect(boomSound);
    seams::sound().StopType(SoundNarration);
    seams::sound().PlayNarration("Battleships_KeldHit");
    React("ok");
  } else {
    eng::log::info("Enemy IA miss");
    lastHit = false;
    lastCell = {};
    seams::sound().PlayEffect(splashSound);
    React("wrong");
  }
  if (enemyHits >= totalHits) {
    eng::log::info("Game lost");
    End(false);
    return;
  }
  playerTurn = true;
}

void Controller::RevealEnemyShips() {
  if (eng::RectTransform* parent = enemyShipsParentTransform.get())
    for (std::size_t i = 0; i < parent->object().childCount(); ++i) {
      eng::Object* o = parent->object().child(i);
      if (o && o->get<Ship>()) o->setActive(true);
    }
}

// The tutorial hand: it taps a cell of Keld's sea until the first shot, drags the first boat
// from the panel onto the child's sea until it lies there, and taps the ready button.

void Controller::HandTapCell() {
  Hand* h = hand.get();
  Cell* c = CellAt(false, size / 2, size / 2);
  if (!h || !c) return;
  const eng::Rect r = eng::RectTransform::of(c->object()).rect();
  h->object().setActive(true);
  h->Click(eng::Vec3{r.center(), 0});
}

void Controller::HandDragFirstShip() {
  Hand* h = hand.get();
  eng::Object* entries = placementParent.get();
  eng::Object* first = entries && entries->childCount() > 0 ? entries->child(0) : nullptr;
  Cell* c = CellAt(true, 0, 1);
  if (!h || !first || !c) return;
  const eng::Rect from = eng::RectTransform::of(*first).rect();
  const eng::Rect to = eng::RectTransform::of(c->object()).rect();
  h->object().setActive(true);
  h->HoldAndTravel(eng::Vec3{from.center(), 0}, eng::Vec3{to.center(), 0}, 1.5f);
}

void Controller::HandTapFinish() {
  Hand* h = hand.get();
  eng::Object* f = placementFinishPanel.get();
  if (!h || !f) return;
  eng::Object* button = f->find("Button");
  const eng::Rect r = eng::RectTransform::of(button ? *button : *f).rect();
  h->object().setActive(true);
  h->Click(eng::Vec3{r.center(), 0});
}

void Controller::StopHand() {
  if (Hand* h = hand.get()) {
    h->StopHand();
    h->object().setActive(false);
  }
}

}  // namespace Battleships
