#include "games/Helicopter/Bot.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Helicopter/Card.h"
#include "games/Helicopter/Controller.h"
#include "games/TouchPoint.h"

namespace Helicopter {

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Helicopter bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Helicopter bot", won, why);
}

void Bot::Hold(bool down) {
  if (down == holding_) return;
  holding_ = down;
  if (down) {
    eng::input().press(finger);
    ++presses;
  } else {
    eng::input().release(finger);
  }
}

float Bot::TargetHeight() const {
  const Controller* c = controller.get();
  const eng::Object* heli = c ? c->heliTrans.get() : nullptr;
  if (!heli) return safeHeight;
  const float x = heli->transform().position().x;
  // The nearest card ahead that shows and floats above the safe height.
  float target = safeHeight, nearest = lookAhead;
  eng::Scene* scene = c->object().scene();
  if (eng::Object* props = scene ? scene->find("City(Clone)/Props") : nullptr)
    for (const Card* card : props->getAllInChildren<Card>()) {
      const eng::Vec3 at = card->transform().position();
      const float ahead = at.x - x;
      if (!card->shown() || ahead < 0.3f || ahead > nearest || at.y <= safeHeight) continue;
      nearest = ahead;
      target = std::min(at.y, highestCard);
    }
  return target;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no helicopter controller in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await Fly();
  if (!controller || !controller->ended()) co_return;  // already reported
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Helicopter bot");
}

eng::Routine Bot::Fly() {
  const double began = eng::time().time();
  // The countdown: the helicopter answers nothing yet.
  co_await eng::waitUntil([this] { return !controller || controller->flying() || controller->ended(); });
  while (controller && controller->flying()) {
    if (eng::time().time() - began > gameTimeout) {
      Hold(false);
      finish(false, "the flight did not reach its end in time");
      co_return;
    }
    const eng::Object* heli = controller->heliTrans.get();
    if (!heli) break;
    const float y = heli->transform().position().y, target = TargetHeight();
    // A little either side of the wanted height, so the finger does not flutter.
    if (holding_ && y > target + 0.05f) Hold(false);
    else if (!holding_ && y < target - 0.05f) Hold(true);
    co_await eng::nextFrame();
  }
  Hold(false);
  // The helicopter settles by itself once the finish has come.
  co_await eng::waitUntil([this, began] { return !controller || controller->ended() || eng::time().time() - began > gameTimeout; });
  if (controller && !controller->ended()) finish(false, "the flight did not reach its end in time");
}

eng::Routine Bot::PressContinue() {
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  if (!at) {
    finish(false, "the flight ended but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);  // the tap is dispatched, the next scene asked for
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "Heli flew home, the flight is won and the chapter's menu is loading"
                       : "Heli flew home and the flight is won; the next scene is not in this build");
}

}  // namespace Helicopter
