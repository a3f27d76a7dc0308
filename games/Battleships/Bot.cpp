/*
 * Plays a whole duel through taps and drags, reading the controller's state to choose where to
 * touch. start() settles the mode and launches Play(), which optionally picks the match and runs
 * PlaceFleet(), then runs Shoot(), then judges the outcome. The controller may be destroyed during
 * any wait, so the routines test the reference again after waiting before they use it.
 */
#include "games/Battleships/Bot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/PanelShip.h"
#include "games/TouchPoint.h"

namespace Battleships {
namespace {
constexpr int kDragSteps = 8;
}

// start() hands runsTheScene to claimRun and Play() fails the run without a controller, so both
// fields have to be filled in before start() runs.
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Battleships bot");
  // A preset mode is kept; otherwise the draw gives 0 or 1, an even chance. Play() can read the
  // value without a check because it is filled here first.
  if (!playMatch) playMatch = eng::random().range(0, 2) == 1;
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Battleships bot", won, why);
}

std::optional<eng::Vec2> Bot::CellPoint(bool playerBoard, int x, int y) const {
  Controller* c = controller.get();
  Cell* cell = c ? c->CellAt(playerBoard, x, y) : nullptr;
  return cell ? game::touchPoint(cell->object()) : std::nullopt;
}

eng::Routine Bot::PlaceFleet() {
  // A vanished controller also ends the wait, otherwise the routine would hang here for good.
  co_await eng::waitUntil([this] { return !controller || controller->placingShips; });
  co_await eng::waitSeconds(0.5);  // a child looks at the panel
  // Each boat goes along the first row with room, from its left end.
  while (controller && controller->placingShips && controller->totalPlayerShips < controller->totalBoardShips) {
    eng::Object* entries = controller->placementParent.get();
    PanelShip* entry = nullptr;
    for (std::size_t i = 0; entries && i < entries->childCount() && !entry; ++i)
      if (PanelShip* p = entries->child(i)->get<PanelShip>(); p && p->amount > 0) entry = p;
    if (!entry) break;
    std::optional<eng::Vec2> to;
    for (int y = 0; y < controller->size && !to; ++y)
      for (int x = 0; x + entry->shipModel.size <= controller->size && !to; ++x) {
        bool free = true;
        // A missing cell counts as taken, so a board that is not fully built is never aimed at
        // there.
        for (int k = 0; k < entry->shipModel.size; ++k)
          if (Cell* cell = controller->CellAt(true, x + k, y); !cell || cell->hasShip) free = false;
        if (free) to = CellPoint(true, x, y);
      }
    const std::optional<eng::Vec2> from = game::touchPoint(entry->object());
    if (!to || !from) break;
    // The count is compared after the drop: if it has not risen, the same boat would be dragged to
    // the same place forever, so the loop gives up.
    const int before = controller->totalPlayerShips;
    co_await game::dragInSteps(*from, *to, kDragSteps);
    co_await eng::waitSeconds(0.3);
    if (!controller || controller->totalPlayerShips == before) break;  // the boat did not take
  }
  if (!controller) co_return;
  co_await eng::waitSeconds(0.4);
  eng::Object* finishPanel = controller->placementFinishPanel.get();
  co_await game::tap(finishPanel ? finishPanel->find("Button") : nullptr);
}

eng::Routine Bot::Shoot() {
  bool missed = false;
  while (controller && !controller->gameFinished) {
    co_await eng::waitUntil([this] { return !controller || controller->gameFinished || controller->playerTurn; });
    if (!controller || controller->gameFinished) break;
    co_await eng::waitSeconds(0.4);  // a child aims
    if (!controller || controller->gameFinished) break;
    // Alone, one shot into open water first when there are shots to spare; then the boats.
    const bool spare = controller->solo && controller->soloTries - controller->currentTries > controller->enemyShipCells - controller->playerHits;
    std::optional<eng::Vec2> at;
    for (int y = 0; y < controller->size && !at; ++y)
      for (int x = 0; x < controller->size && !at; ++x) {
        Cell* cell = controller->CellAt(false, x, y);
        // With shots to spare and none fired yet this wants open water, afterwards boats. Ten
        // shots against 7 boat cells leave a spare one; 7 against 7 do not, and a match never
        // does.
        if (cell && !cell->hit && cell->hasShip == (missed || !spare)) at = CellPoint(false, x, y);
      }
    if (!at) break;
    missed = true;
    co_await game::tap(*at);
    ++shots;
  }
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene");
    co_return;
  }
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (runsTheScene && controller && controller->transitionMode) co_await game::pressTransitionPlay(*controller, "Battleships bot");
  co_await eng::waitSeconds(0.5);
  if (controller && *playMatch) {
    eng::Object* canvas = controller->object().find("Canvas");
    co_await game::tap(canvas ? canvas->find("ModeMatch") : nullptr);
    co_await PlaceFleet();
  }
  co_await Shoot();
  // An early break in Shoot() or PlaceFleet() also ends up here, so an unfinished game is reported
  // apart from a lost one.
  if (!controller || !controller->gameFinished || !controller->victory) {
    finish(false, controller && controller->gameFinished ? "the game was lost" : "the game did not end");
    co_return;
  }
  // Inside the story a win ends quietly here, without pressing continue; a failure has already
  // gone to finish() in either case.
  if (!runsTheScene) co_return;
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  finish(true, "the game is won and the player went on");
}

}  // namespace Battleships
