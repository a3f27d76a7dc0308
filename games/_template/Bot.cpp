#include "games/_template/Bot.h"

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotRun.h"
#include "games/TouchPoint.h"
#include "games/_template/Controller.h"

namespace GameTemplate {

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  if (runsTheScene) eng::Engine::current().service<game::BotRun>().claim("Template bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  if (runsTheScene)
    eng::Engine::current().service<game::BotRun>().finish(won, why);
  else if (!won)
    eng::log::error("Template bot: {}", why);
}

eng::Routine Bot::Tap(const eng::Object* o) {
  const std::optional<eng::Vec2> at = o ? game::touchPoint(*o) : std::nullopt;
  if (!at) co_return;
  eng::input().press(*at);
  co_await eng::nextFrame();
  eng::input().release(*at);
  co_await eng::nextFrame();
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene");
    co_return;
  }
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (runsTheScene && controller && controller->transitionMode) {
    co_await eng::waitSeconds(controller->transitionSeconds + 0.2);  // the play button has grown
    Main* m = Main::Instance();
    co_await Tap(m ? m->transitionButton.get() : nullptr);
    co_await eng::waitUntil([this] { return !controller || !controller->transitionMode; });
  }
  while (controller && !controller->gameFinished) {
    co_await eng::waitSeconds(0.5);  // a child looks for the star
    if (!controller) break;
    co_await Tap(controller->target.get());
    ++taps;
  }
  if (!controller || !controller->gameFinished) {
    finish(false, "the game did not end");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await Tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  finish(true, "the game is won and the player went on");
}

}  // namespace GameTemplate
