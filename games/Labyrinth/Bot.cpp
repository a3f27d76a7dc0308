/*
 * Plays the maze scene through simulated pointer input and reports how the run went. One routine
 * gets past the transition screen, drags the ball through maze after maze until the controller
 * says the game is finished, then presses continue. The controller's stage counter is the shared
 * signal: FinishLab raises it, and the bot reads the change as a solved maze. The controller ref
 * is tested again after waits, since the scene can go away in the meantime.
 */
#include "games/Labyrinth/Bot.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/MazeSolver.h"
#include "games/Labyrinth/Wall.h"

namespace Labyrinth {
namespace {

// The ball's first child is what SelectLevel switches on last, so by then the ball stands on the
// start cell.
bool ballInPlay(const Controller& c) {
  eng::Object* b = c.ball.get();
  return c.currLevel && b && b->activeInHierarchy() && b->child(0) && b->child(0)->activeSelf();
}

}  // namespace

// Reads the cells in two passes: the first records each cell's centre and finds the grid's size
// from the largest x and y, the second copies the walls into a grid of that size for the solver.
std::vector<eng::Vec2> Bot::dragPath(const eng::Object& maze, float* cellStep) {
  std::map<std::pair<int, int>, eng::Vec2> centres;
  int colums = 0, rows = 0;
  for (std::size_t i = 0; i < maze.childCount(); ++i)
    if (const Wall* w = maze.child(i)->get<Wall>()) {
      centres[{w->x, w->y}] = maze.child(i)->transform().position().xy();
      colums = std::max(colums, w->x + 1);
      rows = std::max(rows, w->y + 1);
      if (cellStep) *cellStep = maze.child(i)->transform().lossyScale().x;
    }
  MazeGrid grid = MazeGrid::filled(colums, rows);
  for (std::size_t i = 0; i < maze.childCount(); ++i)
    if (const Wall* w = maze.child(i)->get<Wall>()) grid.at(w->x, w->y) = static_cast<const WallCell&>(*w);
  std::vector<eng::Vec2> out;
  for (GridPos p : turningPoints(solve(grid))) out.push_back(centres[{p.x, p.y}]);
  return out;
}

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  // start() reads this flag when it claims the run, so it has to be off before then.
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Labyrinth bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Labyrinth bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no maze controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished) {
    const int before = controller->conterLab;
    co_await DragThroughMaze(*controller);
    if (!controller || controller->conterLab == before) co_return;  // gave up, already reported
    ++mazesSolved;
  }
  if (!controller) co_return;
  // A child looks at the pop-up for a moment before pressing on.
  co_await eng::waitSeconds(1.0);
  if (!controller) co_return;
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  if (PressContinue(*controller)) co_await eng::nextFrame();  // a tap is dispatched next frame
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "five mazes solved, the game is won and the next scene is loading"
                       : "five mazes solved and the game is won; the next scene is not in this build");
}

eng::Routine Bot::PressPlay() {
  co_await eng::waitUntil([this] { return !controller || controller->transitionMode || controller->currLevel; });
  if (!controller || !controller->transitionMode) co_return;
  co_await game::pressTransitionPlay(*controller, "Labyrinth bot");
}

eng::Routine Bot::DragThroughMaze(Controller& c) {
  // A ref, unlike the reference passed in, can be tested after a wait to see whether the
  // controller still exists.
  eng::Ref<Controller> self = c;
  co_await eng::waitUntil([self] { return !self || ballInPlay(*self); });
  if (!self) co_return;
  const int stage = self->conterLab;
  float step = 1;
  std::vector<eng::Vec2> path = dragPath(*self->currLevel, &step);
  if (path.empty()) {
    finish(false, "the maze has no way from the start to the flag");
    co_return;
  }
  eng::Vec2 finger = self->ball->transform().position().xy();
  eng::input().press(game::toScreen(finger));
  // The press gets a frame of its own, so Update2 can switch the spring on before the finger
  // moves.
  co_await eng::nextFrame();
  float elapsed = 0;
  auto solved = [&] { return !self || self->conterLab != stage; };
  // Point 0 is the start cell, where the finger already rests on the ball.
  for (std::size_t i = 1; i < path.size() && !solved(); ++i) {
    while (!solved() && eng::Vec2::distance(finger, path[i]) > 1e-4f) {
      elapsed += eng::time().deltaTime();
      if (elapsed > mazeTimeout) break;
      eng::Object* b = self->ball.get();
      // Never far ahead of the ball: wait for it to catch up, as a child watching it would.
      if (b && eng::Vec2::distance(finger, b->transform().position().xy()) <= maxLead * step) {
        const eng::Vec2 to = path[i] - finger;
        // At 4 cells a second, cells 0.5 wide and a 0.02 s frame, the finger moves 0.04 units; a
        // shorter remainder lands exactly on the point, which ends the inner loop.
        const float move = cellsPerSecond * step * eng::time().deltaTime();
        finger = to.length() <= move ? path[i] : finger + to.normalized() * move;
        eng::input().move(game::toScreen(finger));
      }
      co_await eng::nextFrame();
    }
  }
  // The finger rests on the last point while the ball catches up, on the same time budget as the
  // drag.
  while (!solved() && elapsed <= mazeTimeout) {
    elapsed += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  eng::input().release(game::toScreen(finger));
  if (!solved()) finish(false, "the ball did not reach the flag in time");
}

bool Bot::PressContinue(Controller& c) {
  eng::Object* popUp = c.endPopUp.get();
  if (!popUp || !popUp->activeInHierarchy()) {
    eng::log::error("Labyrinth bot: the game ended but no end pop-up is showing; continuing through Level::GoSubMenu");
    c.GoSubMenu();
    return false;
  }
  pressedContinue = true;
  if (game::tapButtonNow(popUp->find("Panel/Continue"))) return true;
  eng::log::error("Labyrinth bot: the end pop-up shows no continue button; continuing through Level::GoSubMenu");
  c.GoSubMenu();
  return false;
}

}  // namespace Labyrinth
