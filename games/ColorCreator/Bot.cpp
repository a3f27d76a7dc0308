/*
 * Drives the game by coroutines: Play repeats MakeColour until the controller reports the game
 * finished or a step fails, and MakeColour runs Pour twice before it presses the check. Both wait
 * through WaitFor, which returns no result, so they look at failed_ and the controller afterwards.
 * The controller is tested again after waits because it can be destroyed while a routine is
 * suspended.
 */
#include "games/ColorCreator/Bot.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/ColorCreator/Colours.h"
#include "games/ColorCreator/Controller.h"
#include "games/TouchPoint.h"

namespace ColorCreator {
namespace {

/// Two buckets whose paints make the colour on the card, first one first; none when no two do.
std::optional<std::pair<int, int>> bucketsFor(const Controller& c) {
  const eng::Color target = c.TargetColour();
  // Row b is the first paint and column a the second; the diagonal is skipped because it holds a
  // paint's own colour. A match at row 0, column 2 gives {0, 2}.
  for (std::size_t b = 0; b < c.colorMixes.size(); ++b)
    for (std::size_t a = 0; a < c.colorMixes[b].mix.size(); ++a)
      if (a != b && CompareColors(c.colorMixes[b].mix[a], target)) return std::pair{static_cast<int>(b), static_cast<int>(a)};
  return std::nullopt;
}

}  // namespace

// start hands runsTheScene to claimRun, so it has to be off before start runs.
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "ColorCreator bot");
  startRoutine(Play());
}

// A failure sets failed_ in the story too, where it is what ends Play's loop.
void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "ColorCreator bot", won, why);
}

eng::Routine Bot::Drag(eng::Vec2 from, eng::Vec2 to) {
  co_await game::glide(from, to, dragSeconds);
  // Held over the pot a moment, as a child waits to see the paint go in.
  co_await eng::waitSeconds(0.2);
  eng::input().release(to);
  // Gives the game a frame to handle the release before the caller looks at its state.
  co_await eng::nextFrame();
}

// Ends when ready holds, the game is finished, the controller is gone or patience seconds have
// passed. Only the last is a failure, so the conditions are tested again after the wait to tell
// them apart.
eng::Routine Bot::WaitFor(bool (*ready)(const Controller&), const char* what) {
  auto done = [this, ready] { return !controller || controller->gameFinished || ready(*controller); };
  co_await eng::waitAny(eng::waitUntil(done), eng::waitSeconds(patience));
  if (controller && !controller->gameFinished && !ready(*controller)) finish(false, what);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "ColorCreator bot");
}

eng::Routine Bot::Pour(int id) {
  co_await WaitFor([](const Controller& c) { return c.canPick; }, "the buckets did not open");
  if (failed_ || !controller || controller->gameFinished) co_return;
  const eng::Object* bucket = controller->colorMixes[static_cast<std::size_t>(id)].paint.get();
  const std::optional<eng::Vec2> from = bucket ? game::touchPoint(*bucket) : std::nullopt;
  eng::Camera* cam = eng::Camera::main();
  if (!from || !cam || !controller->colorMix) {
    finish(false, "a bucket or the pot is not on screen");
    co_return;
  }
  const eng::Vec2 to = cam->worldToScreen(controller->colorMix->transform().position().xy());
  co_await eng::waitSeconds(0.3);  // a child looks at the buckets first
  co_await Drag(*from, to);
  if (!controller) co_return;
  // ColorCopy clears canPick when the cup touches the pot's paint, so if it is still set the cup
  // has not poured.
  if (controller->canPick) {
    finish(false, "a cup dragged onto the pot did not pour");
    co_return;
  }
  ++pours;
}

eng::Routine Bot::MakeColour() {
  co_await WaitFor([](const Controller& c) { return c.canPick; }, "the buckets did not open for a new colour");
  if (failed_ || !controller || controller->gameFinished) co_return;
  const std::optional<std::pair<int, int>> pair = bucketsFor(*controller);
  if (!pair) {
    finish(false, "no two buckets make the colour on the card");
    co_return;
  }
  const int before = controller->itDone;
  co_await Pour(pair->first);
  if (failed_) co_return;
  co_await Pour(pair->second);
  if (failed_) co_return;
  co_await WaitFor([](const Controller& c) { return c.mixed; }, "the paint in the pot did not blend");
  if (failed_ || !controller) co_return;
  co_await eng::waitSeconds(0.4);  // a child compares the pot with the card
  co_await game::tap(controller ? controller->check.get() : nullptr);
  if (!controller) co_return;
  // The check must have counted exactly one colour: with 3 done before, anything but 4 is a
  // failure.
  if (controller->itDone != before + 1) {
    finish(false, "the check did not count the right colour");
    co_return;
  }
  ++mixes;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await MakeColour();
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  // Changes only the message: the run counts as won whether or not a scene is loading.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every colour is mixed, the game is won and the next scene is loading"
                       : "every colour is mixed and the game is won; the next scene is not in this build");
}

}  // namespace ColorCreator
