#include "games/Racing/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Racing/Controller.h"
#include "games/TouchPoint.h"

namespace Racing {

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Racing bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Racing bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no racing controller in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await Race();
  if (!controller || !controller->gameFinished) co_return;  // already reported
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Racing bot");
}

eng::Routine Bot::Race() {
  const double began = eng::time().time();
  while (controller && !controller->gameFinished) {
    if (eng::time().time() - began > gameTimeout) {
      finish(false, "the truck did not reach the finish in time");
      co_return;
    }
    const int question = controller->questionsAsked;
    co_await eng::waitSeconds(reactionSeconds);  // the child reads the sum and counts the dots
    if (!controller || controller->gameFinished) break;
    if (controller->questionsAsked != question) continue;  // a new sum came meanwhile: read it first
    if (!controller->answering()) {
      // The view has stopped at the finish and the boxes have faded: the truck rolls over the line.
      co_await eng::waitUntil([this] { return !controller || controller->gameFinished; });
      break;
    }
    // The box whose number is the sum, among those shown.
    eng::Object* right = nullptr;
    for (std::size_t i = 0; i < controller->answers.size(); ++i)
      if (controller->answers[i] == controller->operation.z) right = controller->boxes[i].get();
    if (!right || !game::touchPoint(*right)) {
      co_await eng::nextFrame();
      continue;
    }
    co_await game::tap(right);
    ++answersTapped;
    // Past the finish no new sum comes: the truck rolls over the line by itself.
    co_await eng::waitUntil([this, question] { return !controller || controller->gameFinished || controller->questionsAsked != question; });
  }
}

eng::Routine Bot::PressContinue() {
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  if (!at) {
    finish(false, "the race ended but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);  // the tap is dispatched, the next scene asked for
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "the truck crossed the finish, the race is won and the next scene is loading"
                       : "the truck crossed the finish and the race is won; the next scene is not in this build");
}

}  // namespace Racing
