#include "games/_template/Bot.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/_template/Controller.h"

namespace GameTemplate {

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Template bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Template bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene");
    co_return;
  }
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (runsTheScene && controller && controller->transitionMode) co_await game::pressTransitionPlay(*controller, "Template bot");
  while (controller && !controller->gameFinished) {
    co_await eng::waitSeconds(0.5);  // a child looks for the star
    if (!controller) break;
    co_await game::tap(controller->target.get());
    ++taps;
  }
  if (!controller || !controller->gameFinished) {
    finish(false, "the game did not end");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  finish(true, "the game is won and the player went on");
}

}  // namespace GameTemplate
