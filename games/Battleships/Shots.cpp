// The shots: the child's on Keld's sea, Keld's on the child's in a match, and how a game ends.
#include <algorithm>
#include <iterator>
#include <string>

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
/// The shots left that are said aloud in a game alone, as the row of cannon balls runs low.
constexpr int kShotsLeftSaid[] = {5, 3, 1};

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
  bool saidSunk = false;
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
      saidSunk = true;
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
    return;
  }
  SayShotsLeft(soloTries - currentTries, saidSunk);
}

void Controller::SayShotsLeft(int left, bool afterSunk) {
  if (std::find(std::begin(kShotsLeftSaid), std::end(kShotsLeftSaid), left) == std::end(kShotsLeftSaid)) return;
  // After "you sank a ship" the count follows it; otherwise it cuts what is being said.
  if (!afterSunk) seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration("Battleships_ShotsLeft");
  seams::sound().PlayNarration("Number" + std::to_string(left));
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

}  // namespace Battleships
