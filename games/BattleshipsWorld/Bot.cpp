#include "games/BattleshipsWorld/Bot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BattleshipsWorld/Board.h"
#include "games/BattleshipsWorld/ControllerWorld.h"
#include "games/BotMoves.h"

namespace BattleshipsWorld {
namespace {
/// Taps a game may take: every cell of the largest grid, twice over.
constexpr int kMostTaps = 2 * 20 * 10;
}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<ControllerWorld>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "BattleshipsWorld bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "BattleshipsWorld bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene");
    co_return;
  }
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (runsTheScene && controller && controller->transitionMode) co_await game::pressTransitionPlay(*controller, "BattleshipsWorld bot");
  // The pad shows its first coordinate once the town is hidden.
  co_await eng::waitUntil([this] { return !controller || controller->gameFinished || !controller->settedPossitions.empty(); });
  while (controller && !controller->gameFinished && !controller->AllFound() && taps < kMostTaps) {
    co_await eng::waitSeconds(0.7);  // a child listens and looks for the cell
    ControllerWorld* c = controller.get();
    Board* board = c ? c->firstBoard.get() : nullptr;
    if (!board) break;
    co_await game::tap(board->cellAt(c->p_x_0, c->p_y_0));
    ++taps;
  }
  co_await eng::waitUntil([this] { return !controller || controller->gameFinished; });
  if (!controller || !controller->gameFinished) {
    finish(false, "the game did not end");
    co_return;
  }
  if (!runsTheScene) co_return;
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  finish(true, "the game is won and the player went on");
}

}  // namespace BattleshipsWorld
