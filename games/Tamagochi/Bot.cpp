/*
 * Plays the car wash by feeding presses, moves and releases into the engine's input. Play gets
 * past the transition, then repeats WashStep and takes the controller's `stepsDone` as proof of
 * progress: a step that leaves it unchanged ends the bot. The waits in between can outlive the
 * scene, which is why the controller is held by a Ref and tested again after them.
 */
#include "games/Tamagochi/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/TouchPoint.h"
#include "games/Tamagochi/Controller.h"

namespace Tamagochi {
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  // The host has to sit at or below the controller's object, or Play finds no car wash and reports
  // a failure.
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Car wash bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Car wash bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no car wash in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished) {
    const int before = controller->stepsDone;
    co_await WashStep();
    if (!controller || controller->stepsDone == before) co_return;  // gave up, already reported
    ++steps;
  }
  if (!controller) co_return;
  co_await eng::waitSeconds(1.5);  // a child looks at the shining truck for a moment
  if (!controller || !runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  eng::Object* popUp = controller->endPopUp.get();
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  if (!at) {
    finish(false, "the wash is over but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);
  // Success is judged by a scene load that is now waiting, since the tap alone does not show that
  // the button worked.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(loading, loading ? "the truck is washed and shining; continue leads back to the chapter menu"
                          : "the truck is washed but continue loaded nothing");
}

eng::Routine Bot::PressPlay() {
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (!controller || !controller->transitionMode || !runsTheScene) {
    co_await eng::waitUntil([this] { return !controller || !controller->transitionMode; });
    co_return;
  }
  co_await game::pressTransitionPlay(*controller, "Car wash bot");
}

eng::Routine Bot::MoveFinger(eng::Vec2 from, eng::Vec2 to, float seconds) {
  float t = 0;
  while (t < seconds) {
    co_await eng::nextFrame();
    t += eng::time().deltaTime();
    // The clamp makes the last move land on `to` even when a frame overshoots: at 0.51 s of a 0.5
    // s stroke the factor is 1. A stroke of no length never enters the loop, so nothing is divided
    // by zero.
    eng::input().move(game::toScreen(eng::Vec2::lerp(from, to, eng::clamp01(t / seconds))));
  }
}

eng::Routine Bot::WashStep() {
  eng::Ref<Controller> c = controller;
  co_await eng::waitUntil([c] { return !c || c->gameFinished || c->nextPhase != WashingPhase::None; });
  if (!c || c->gameFinished) co_return;
  co_await eng::waitSeconds(0.4);  // a child listens to what to do, then finds the glowing button
  if (!c) co_return;
  const int step = c->stepsDone;
  eng::Object* button = c->toolsImages[static_cast<std::size_t>(index(c->nextPhase))].get();
  if (!button) {
    finish(false, "the step's tool has no button");
    co_return;
  }
  const eng::Vec2 start = button->transform().position().xy();
  eng::input().press(game::toScreen(start));
  co_await eng::nextFrame();
  // Onto the truck, then back and forth across it along the hand's way until the step is done.
  const std::vector<eng::Vec3>& way = c->handPoses;
  if (way.empty()) {
    finish(false, "the car wash gives no way over the truck");
    co_return;
  }
  eng::Vec2 finger = start;
  co_await MoveFinger(finger, way[0].xy(), 0.5f);
  finger = way[0].xy();
  float elapsed = 0;
  std::size_t i = 1;
  while (c && c->stepsDone == step && !c->gameFinished && elapsed < stepTimeout) {
    const eng::Vec2 to = way[i % way.size()].xy();
    const float seconds = eng::Vec2::distance(finger, to) / rubSpeed;
    co_await MoveFinger(finger, to, seconds);
    finger = to;
    // Counts the planned time of a stroke: at 5 units a second a 10 unit stroke adds 2 s, so 15 of
    // them use up a limit of 30 s.
    elapsed += seconds;
    ++i;
  }
  // Let go whether the step was finished or not, so that the next WashStep begins with a fresh
  // press.
  eng::input().release(game::toScreen(finger));
  co_await eng::nextFrame();
  if (c && c->stepsDone == step && !c->gameFinished) finish(false, "rubbing the truck did not finish the step");
}

}  // namespace Tamagochi
