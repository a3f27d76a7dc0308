/*
 * Plays a whole leak repair by pressing the screen where a finger would, in one chain of routines
 * that start() sets going. Play waits for each step in turn: the transition, the tapping until the
 * controller has gameFinished set, then the continue button. The controller is tested again after
 * waits, since it may be gone by then. Results go out through finish, which passes runsTheScene
 * along with them.
 */
#include "games/Topos/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/TouchPoint.h"
#include "games/Topos/Controller.h"
#include "games/Topos/Leak.h"

namespace Topos {
namespace {

/// Where a finger taps a spot: the middle of its hit circle, on the screen.
std::optional<eng::Vec2> tapPoint(const eng::Object& spot) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return std::nullopt;
  // Without a circle collider the tap lands on the spot's own position; with one, the offset moves
  // it to the circle's middle.
  eng::Vec2 at = spot.transform().position().xy();
  if (auto* hit = spot.get<eng::CircleCollider2D>()) at = at + hit->offset();
  return cam->worldToScreen(at);
}

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  // start and Play read both fields, so they have to be set before the bot starts.
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Leak repair bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Leak repair bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no leak repair controller in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await TapLeaks();
  if (!controller || !controller->gameFinished) co_return;  // already reported
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Leak repair bot");
}

eng::Routine Bot::TapLeaks() {
  const double began = eng::time().time();
  while (controller && !controller->gameFinished) {
    const double now = eng::time().time();
    // Tested at the head of each round, so time spent with nothing to tap counts toward the limit
    // too.
    if (now - began > gameTimeout) {
      finish(false, "the leaks were not all plugged in time");
      co_return;
    }
    // The leak that has sprayed longest, once a child would have seen it; ducks are left alone.
    eng::Object* target = nullptr;
    double oldest = now;
    for (const auto& ref : controller->topoSpots) {
      eng::Object* spot = ref.get();
      Leak* leak = spot ? spot->get<Leak>() : nullptr;
      if (!leak) continue;
      if (leak->state != LeakStatus::LEAK) {
        // Forgetting a spot that does not leak makes its next leak wait the full reaction time
        // again.
        seenSince_.erase(spot->id());
        continue;
      }
      // try_emplace keeps the time already stored, so the wait runs from the first sight of the
      // leak. With now at 10.0 and a reaction of 0.6, a leak seen at 9.2 may be tapped and one
      // seen at 9.5 may not yet.
      const double seen = seenSince_.try_emplace(spot->id(), now).first->second;
      if (now - seen >= reactionSeconds && seen <= oldest) {
        oldest = seen;
        target = spot;
      }
    }
    const std::optional<eng::Vec2> at = target ? tapPoint(*target) : std::nullopt;
    // Either no leak is due or there is no camera to place the tap; the next frame tries again,
    // until the timeout.
    if (!at) {
      co_await eng::nextFrame();
      continue;
    }
    seenSince_.erase(target->id());
    eng::input().press(*at);
    co_await eng::nextFrame();
    eng::input().release(*at);
    ++leaksTapped;
    co_await eng::waitSeconds(0.25);
  }
}

eng::Routine Bot::PressContinue() {
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  if (!at) {
    finish(false, "the game ended but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);  // the tap is dispatched, the next scene asked for
  // Asked after the tap, which is what requests the scene. Both answers count as a win; only the
  // wording differs.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every leak plugged, the game is won and the next scene is loading"
                       : "every leak plugged and the game is won; the next scene is not in this build");
}

}  // namespace Topos
