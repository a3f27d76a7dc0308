/*
 * Plays the tracing game with simulated finger input, in routines chained from start(). Play gets
 * past the transition, runs TraceLetter once per letter until the controller says the game is
 * finished, then presses continue. Success is read from the controller's counterLetters, not from
 * what the finger did. The controller can vanish during a wait, so its reference is tested again
 * before use.
 */
#include "games/Tracing/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Tracing/Controller.h"
#include "games/Tracing/Letters.h"
#include "games/Tracing/Pointers.h"

namespace Tracing {
namespace {

bool readyToTrace(const Controller& c) { return c.letter() && c.activePointer() && !c.busy(); }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Tracing bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const std::string& why) {
  game::finishRun(runsTheScene, "Tracing bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no tracing controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished) {
    const int before = controller->counterLetters;
    co_await TraceLetter();
    if (!controller) co_return;
    // TraceLetter returns no result, so an unchanged counter is the sign of failure. Without this
    // exit the loop would go on to try the letter again after the run was reported lost.
    if (!controller->gameFinished && controller->counterLetters == before) co_return;  // gave up, already reported
  }
  if (!controller) co_return;
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment before pressing on
  if (!controller || !runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  if (PressContinue(*controller)) co_await eng::nextFrame();  // a tap is dispatched next frame
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, std::to_string(traced.size()) + (loading ? " letters traced, the game is won and the next scene is loading"
                                                       : " letters traced and the game is won; the next scene is not in this build"));
}

eng::Routine Bot::PressPlay() {
  // A letter already in place means there is no transition left to press through.
  co_await eng::waitUntil([this] { return !controller || controller->transitionMode || controller->itemUsing; });
  if (!controller || !controller->transitionMode) co_return;
  co_await game::pressTransitionPlay(*controller, "Tracing bot");
}

eng::Routine Bot::TraceLetter() {
  eng::Ref<Controller> c = controller;
  float waited = 0;
  co_await eng::waitUntil([&] {
    waited += eng::time().deltaTime();
    return !c || c->gameFinished || readyToTrace(*c) || waited > letterTimeout;
  });
  if (!c || c->gameFinished) co_return;
  if (!readyToTrace(*c)) {
    finish(false, "no letter to trace came up");
    co_return;
  }
  const int before = c->counterLetters;
  const eng::Ref<Letters> letter = c->letter();
  const std::string character = letter->character;
  float elapsed = 0;
  for (std::size_t s = 0; letter && s < letter->paths.size(); ++s) {
    // The path is the bot's own copy, so it outlives a letter destroyed in the middle of a stroke.
    const std::vector<eng::Vec2> path = letter->WorldPath(s);
    if (path.empty()) continue;
    // Down on the stroke's first pointer, then along the stroke at an even pace.
    eng::Vec2 finger = path.front();
    eng::input().press(game::toScreen(finger));
    co_await eng::nextFrame();
    for (std::size_t i = 1; i < path.size() && c && letter;) {
      float move = unitsPerSecond * eng::time().deltaTime();
      // Spends one frame's travel, passing several points when they lie close. With move 0.35 and
      // the next point 0.2 away, the finger lands on it and the other 0.15 goes toward the point
      // after. The division is reached only when d is larger than a positive move, so d is not
      // zero.
      while (i < path.size() && move > 0) {
        const float d = eng::Vec2::distance(finger, path[i]);
        if (d <= move) {
          finger = path[i++];
          move -= d;
        } else {
          finger = finger + (path[i] - finger) * (move / d);
          move = 0;
        }
      }
      eng::input().move(game::toScreen(finger));
      elapsed += eng::time().deltaTime();
      co_await eng::nextFrame();
    }
    // Reached also when the loop stopped early, so the finger does not stay down.
    eng::input().release(game::toScreen(finger));
    co_await eng::waitFrames(2);
  }
  // elapsed already holds the time spent dragging, so the timeout is measured over the strokes and
  // this wait together.
  co_await eng::waitUntil([&] {
    elapsed += eng::time().deltaTime();
    return !c || c->counterLetters != before || elapsed > letterTimeout;
  });
  if (!c) co_return;
  if (c->counterLetters == before) {
    finish(false, "the letter '" + character + "' was traced to its end but not finished");
    co_return;
  }
  traced.push_back(character);
}

// True means a tap was sent and needs a frame to take effect. Both fallbacks call GoSubMenu
// directly and return false, so Play does not wait for a tap.
bool Bot::PressContinue(Controller& c) {
  eng::Object* popUp = c.endPopUp.get();
  if (!popUp || !popUp->activeInHierarchy()) {
    eng::log::error("Tracing bot: the game ended but no end pop-up is showing; continuing through Level::GoSubMenu");
    c.GoSubMenu();
    return false;
  }
  if (game::tapButtonNow(popUp->find("Panel/Continue"))) return true;
  eng::log::error("Tracing bot: the end pop-up shows no continue button; continuing through Level::GoSubMenu");
  c.GoSubMenu();
  return false;
}

}  // namespace Tracing
