/*
 * Plays the crossword with synthetic pointer input while reading the puzzle straight from the
 * Controller. After start() the Play routine waits for the transition, then runs TraceWord once
 * per grid until gameFinished, and last presses continue. Success is judged by the Controller's
 * correctAnswers going up, so the normal press, move and release path has to do the work. The
 * routines sleep between steps, so they test the controller reference again after a wait before
 * using it.
 */
#include "games/Crossword/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Crossword/Controller.h"
#include "games/Crossword/Grid.h"

namespace Crossword {
namespace {

/// The grid is dealt and every symbol shows: what a child waits for before looking.
bool readyToTrace(const Controller& c) {
  if (c.gameFinished || c.inputLocked || c.solution.empty()) return false;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kCols; ++j) {
      const Grid* g = c.cellAt({i, j});
      const eng::SpriteRenderer* s = g ? g->simbol.get() : nullptr;
      // One cell that is missing, disabled or still below full alpha holds the whole grid back,
      // since the trace may cross it.
      if (!g || g->disabled || !s || s->color.a < 1) return false;
    }
  return true;
}

// Pointer input takes screen coordinates. A missing cell falls back to the world origin, and
// without a main camera the world point is returned unconverted.
eng::Vec2 screenOf(const Controller& c, Cell cell) {
  const Grid* g = c.cellAt(cell);
  const eng::Vec2 world = g ? g->transform().position().xy() : eng::Vec2{};
  eng::Camera* cam = eng::Camera::main();
  return cam ? cam->worldToScreen(world) : world;
}

}  // namespace

// The controller is looked up from the host, so the host must belong to the Controller's object
// tree; if none is found, Play reports a failure and stops.
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Crossword bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Crossword bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no crossword controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished) {
    // Going from 2 to 3 counts as a word found; staying at 2 means the game ended or TraceWord
    // stopped early.
    const int before = controller->correctAnswers;
    co_await TraceWord();
    if (!controller) co_return;
    if (controller->correctAnswers == before) {
      if (controller->gameFinished) break;  // the last word's cheer ended the game
      co_return;                            // gave up, already reported
    }
    ++wordsFound;
  }
  if (!controller) co_return;
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  if (!controller || !runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  if (PressContinue()) co_await eng::nextFrame();  // a tap is dispatched next frame
  // Read only after the tap has had its frame, otherwise the scene change it asks for could not
  // show yet.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every word traced, the game is won and the next scene is loading"
                       : "every word traced and the game is won; the next scene is not in this build");
}

eng::Routine Bot::PressPlay() {
  // A puzzle that is already dealt also ends the wait; then no transition is showing and there is
  // nothing to press.
  co_await eng::waitUntil([this] { return !controller || controller->transitionMode || !controller->solution.empty(); });
  if (!controller || !controller->transitionMode) co_return;
  co_await game::pressTransitionPlay(*controller, "Crossword bot");
}

eng::Routine Bot::TraceWord() {
  eng::Ref<Controller> self = controller;
  float waited = 0;
  // The condition adds up game time itself as it is polled. Passing puzzleTimeout ends the wait
  // too, so readiness is tested again below to tell a timeout from a finished deal.
  co_await eng::waitUntil([&] {
    waited += eng::time().deltaTime();
    return !self || self->gameFinished || readyToTrace(*self) || waited > puzzleTimeout;
  });
  if (!self || self->gameFinished) co_return;
  if (!readyToTrace(*self)) {
    finish(false, "the grid was never ready to trace");
    co_return;
  }
  co_await eng::waitSeconds(lookSeconds);
  if (!self) co_return;
  // The first match will do even if it is not where the word was hidden, because Controller::Judge
  // compares the pictures along the line and not their place.
  const std::vector<std::pair<Cell, Cell>> found = findWord(self->gridIds(), self->solution);
  if (found.empty()) {
    finish(false, "the word is nowhere in the grid");
    co_return;
  }
  const auto [from, to] = found.front();
  const int before = self->correctAnswers;
  const eng::Vec2 a = screenOf(*self, from), b = screenOf(*self, to);
  // The press gets a frame of its own so that the trace has begun before the finger starts to
  // move.
  eng::input().press(a);
  co_await eng::nextFrame();
  // Slide over the cells at a child's pace, a small step each frame.
  const float seconds = static_cast<float>(kWordLength - 1) / cellsPerSecond;
  // Three cells at 3 cells a second take 2/3 s, so a frame of 0.1 s moves the finger 15% of the
  // way. The clamp puts the last step exactly on the final cell even when a frame overshoots.
  for (float t = 0; t < seconds;) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    eng::input().move(eng::Vec2::lerp(a, b, eng::clamp01(t / seconds)));
  }
  eng::input().release(b);
  // lastGrid drops _drawing before it judges, within the same call, so a wrong trace ends this
  // wait as well as a right one.
  co_await eng::waitUntil([&] { return !self || self->correctAnswers != before || !self->_drawing; });
  co_await eng::nextFrame();
  if (self && self->correctAnswers == before) finish(false, "the trace over the word was not taken as right");
}

// Returns true only when a tap was sent, which the caller must give a frame to arrive. The
// fallbacks call GoSubMenu directly and return false.
bool Bot::PressContinue() {
  Controller* c = controller.get();
  eng::Object* popUp = c ? c->endPopUp.get() : nullptr;
  if (!popUp || !popUp->activeInHierarchy()) {
    eng::log::error("Crossword bot: the game ended but no end pop-up is showing; continuing through Level::GoSubMenu");
    if (c) c->GoSubMenu();
    return false;
  }
  if (game::tapButtonNow(popUp->find("Panel/Continue"))) return true;
  eng::log::error("Crossword bot: the end pop-up shows no continue button; continuing through Level::GoSubMenu");
  c->GoSubMenu();
  return false;
}

}  // namespace Crossword
