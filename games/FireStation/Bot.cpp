/*
 * Drives the game through pointer taps, working out each answer from the picture on show. start
 * launches the Play routine, which waits until a choice is open, asks followHose for the pipe,
 * taps it through TapPipe and loops until the controller reports the game finished. The controller
 * can disappear while a routine waits, so Play tests it again after its waits before using it.
 */
#include "games/FireStation/Bot.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/FireStation/Controller.h"
#include "games/FireStation/Tube.h"

namespace FireStation {
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

// Measures from the last point of each tube's course to the outlet and keeps the nearest, so the
// answer rests on geometry and not on HoseSprite::correct. On an exact tie the lower pipe number
// wins.
std::optional<int> Bot::followHose(const Controller& c) {
  const HoseSprite* shown = c.ShownHose();
  eng::Object* outlet = shown ? shown->hoseImg->child(0) : nullptr;
  if (!outlet) return std::nullopt;
  const eng::Vec2 spray = outlet->transform().position().xy();
  std::optional<int> best;
  float nearest = std::numeric_limits<float>::max();
  for (int pipe = 1; pipe <= 3; ++pipe) {
    const Tube* t = c.ShownTube(pipe);
    if (!t || t->course.empty()) continue;
    const float d = eng::Vec2::distance(t->course.back(), spray);
    if (d < nearest) nearest = d, best = pipe;
  }
  return best;
}

void Bot::start() {
  game::claimRun(runsTheScene, "FireStation bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "FireStation bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "FireStation bot");
}

eng::Routine Bot::TapPipe(int pipe) {
  eng::Object* p = controller ? controller->PipeObject(pipe) : nullptr;
  // The middle of its number plate, well inside the pipe's tap area.
  if (!game::tapNow(p ? p->find("Plate") : nullptr)) eng::log::warn("FireStation bot: pipe {} is not on screen", pipe);
  co_await eng::nextFrame();
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no fire station controller in the scene (the game was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  while (controller && !controller->gameFinished) {
    // The count starts again on each pass, so a wrong tap and the retry after it each get the full
    // tangleTimeout.
    float waited = 0;
    while (controller && !controller->gameFinished && !controller->canSelect && waited < tangleTimeout) {
      waited += eng::time().deltaTime();
      co_await eng::nextFrame();
    }
    if (!controller || controller->gameFinished) break;
    if (!controller->canSelect) {
      finish(false, "no pipe could be chosen for a long time");
      co_return;
    }
    co_await eng::waitSeconds(0.6);  // a child follows the hose with the eyes
    if (!controller || !controller->canSelect) continue;
    const std::optional<int> pipe = followHose(*controller);
    if (!pipe) {
      finish(false, "the tangle on show has no hose that ends at its nozzle");
      co_return;
    }
    // With mistakeOn at 2 the second tangle gets one wrong tap: pipe 1 becomes 2, 2 becomes 3 and
    // 3 wraps to 1. wrongTaps then blocks another, and the loop follows the same hose again.
    const int tangle = controller->iterationsDone;
    if (tangle == mistakeOn && wrongTaps == 0) {
      ++wrongTaps;
      co_await TapPipe(*pipe % 3 + 1);
      continue;
    }
    co_await TapPipe(*pipe);
    ++solved;
  }
  if (!controller) co_return;
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  if (!game::tapNow(popUp ? popUp->find("Panel/Continue") : nullptr)) {
    eng::log::error("FireStation bot: the end pop-up shows no continue button; continuing through Level::GoSubMenu");
    if (controller) controller->GoSubMenu();
  }
  // Gives the tap a frame to take effect before asking whether a scene is loading.
  co_await eng::nextFrame();
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "five tangles followed, the game is won and the next scene is loading"
                       : "five tangles followed and the game is won; the next scene is not in this build");
}

}  // namespace FireStation
