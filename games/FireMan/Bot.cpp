/*
 * Plays the game through pointer input as a chain of coroutines: start() runs Play(), which waits
 * in turn for the transition, the fires and the continue button. SprayFires() loops until the game
 * is finished or time runs out, passing each target from OldestFire() to HoldOn(). In the story
 * only the spraying runs.
 */
#include "games/FireMan/Bot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/FireMan/Controller.h"
#include "games/FireMan/OnFire.h"
#include "games/TouchPoint.h"

namespace FireMan {

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Firefighter bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Firefighter bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no firefighter controller in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await SprayFires();
  if (!controller || !controller->gameFinished) co_return;  // already reported
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Firefighter bot");
}

eng::Object* Bot::OldestFire(double now) {
  eng::Object* target = nullptr;
  double oldest = now;
  for (const auto& ref : controller->fireSpots) {
    eng::Object* spot = ref.get();
    OnFire* fire = spot ? spot->get<OnFire>() : nullptr;
    if (!fire) continue;
    if (fire->state != LeakStatus::LEAK) {
      // A spot that is not burning is forgotten, so its next fire gets a full reaction delay of
      // its own.
      seenSince_.erase(spot->id());
      continue;
    }
    // try_emplace keeps the first sighting. At 10.0 with a delay of 0.6, fires seen at 9.0, 9.3
    // and 9.6 have waited 1.0, 0.7 and 0.4: the first wins and the last is not ready.
    const double seen = seenSince_.try_emplace(spot->id(), now).first->second;
    if (now - seen >= reactionSeconds && seen <= oldest) {
      oldest = seen;
      target = spot;
    }
  }
  return target;
}

eng::Routine Bot::SprayFires() {
  const double began = eng::time().time();
  while (controller && !controller->gameFinished) {
    const double now = eng::time().time();
    // Checked only between holds, so a run can overshoot the limit by about the length of one.
    if (now - began > gameTimeout) {
      finish(false, "the fires were not all put out in time");
      co_return;
    }
    // The fire that has burnt longest, once a child would have seen it; decoys stay dry.
    eng::Object* target = OldestFire(now);
    OnFire* fire = target ? target->get<OnFire>() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    eng::Object* middle = fire ? fire->holder() : nullptr;
    if (!middle || !cam) {
      // Yields even with nothing to do; without this the loop would spin inside one frame.
      co_await eng::nextFrame();
      continue;
    }
    ++firesSprayed;
    co_await HoldOn(*fire, cam->worldToScreen(middle->transform().position().xy()));
    co_await eng::waitSeconds(0.3);
  }
}

// The finger goes down on the fire's middle and stays until the fire is out.
eng::Routine Bot::HoldOn(eng::Ref<OnFire> fire, eng::Vec2 at) {
  eng::input().press(at);
  const double from = eng::time().time();
  // The fire or the controller may be gone before the wait ends, so each reference is tested
  // before it is used.
  co_await eng::waitUntil([this, fire, from] {
    return !fire || fire->state != LeakStatus::LEAK || !controller || controller->gameFinished ||
           eng::time().time() - from > holdSeconds;
  });
  // Also reached when the hold times out: the spot still burns and keeps its first sighting, so
  // SprayFires() can pick it again.
  eng::input().release(at);
  co_await eng::nextFrame();
}

eng::Routine Bot::PressContinue() {
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  // Empty covers a missing or hidden pop-up, a missing button and one with no touch point.
  if (!at) {
    finish(false, "the game ended but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);  // the tap is dispatched, the next scene asked for
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every fire put out, the game is won and the next scene is loading"
                       : "every fire put out and the game is won; the next scene is not in this build");
}

}  // namespace FireMan
