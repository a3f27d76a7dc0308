#include "games/TidyUp/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/TidyUp/Controller.h"
#include "games/TidyUp/DynamicObjects.h"
#include "games/TidyUp/RoomLayout.h"
#include "games/TouchPoint.h"

namespace TidyUp {
namespace {
/// A child looks for the next toy for a moment.
constexpr double kLookForToy = 0.4;
/// Rows of the sweep this far apart, a little less than the bristles are high.
constexpr float kRowStep = layout::kBristlesSize.y * 0.8f;
/// Rounds of sweeping the whole floor before the bot gives up.
constexpr int kMaxRounds = 6;

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Tidy up bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  failed_ = !won;
  game::finishRun(runsTheScene, "Tidy up bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no tidy-up game in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await PutToysAway();
  if (failed_) co_return;
  co_await Sweep();
  if (failed_) co_return;
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Tidy up bot");
}

eng::Routine Bot::PutToysAway() {
  int tries = 0;
  const int maxTries = 3 * static_cast<int>(controller ? controller->toys.size() : 0) + missesLeft;
  while (controller && !controller->allPlaced() && !controller->gameFinished) {
    if (++tries > maxTries) {
      finish(false, "the toys would not go onto their places");
      co_return;
    }
    co_await eng::waitSeconds(kLookForToy);
    if (!controller) break;
    DynamicObjects* toy = nullptr;
    for (const eng::Ref<DynamicObjects>& t : controller->toys)
      if (t && !t->isConnected) {
        toy = t.get();
        break;
      }
    if (!toy) break;
    const eng::Vec2 from = toy->transform().position().xy();
    eng::Vec2 to = controller->PlacePosition(toy->index);
    if (missesLeft > 0) {
      --missesLeft;
      to = from + eng::Vec2{0.6f, 0.3f};  // let go on the floor, a little way off
    }
    co_await game::drag(game::toScreen(from), game::toScreen(to), dragSeconds, 3);
    if (toy->isConnected) ++toysPutAway;
    co_await eng::waitUntil([toy = eng::Ref<DynamicObjects>(*toy)] { return !toy || !toy->gliding(); });
  }
  if (!controller || !controller->allPlaced()) finish(false, "the game ended before every toy was put away");
}

eng::Routine Bot::Sweep() {
  co_await eng::waitSeconds(1.0);  // the broom comes out; a child listens to what to do with it
  eng::Object* broom = controller ? controller->broom.get() : nullptr;
  eng::ParticleEmitter* dust = controller ? controller->rubbish.get() : nullptr;
  if (!broom || !broom->activeSelf() || !dust) {
    finish(false, "every toy is put away but the broom did not come out");
    co_return;
  }
  // The floor the dust covers, in the bristles' terms; the finger holds the broom above them.
  const eng::Vec3 size = dust->transform().localScale();
  const eng::Vec2 middle = dust->transform().position().xy();
  const eng::Vec2 half{size.x / 2, size.y / 2};
  const eng::Vec2 grip = -layout::kBristlesAt;
  eng::Vec2 at = broom->transform().position().xy();
  eng::input().press(game::toScreen(at));
  co_await eng::nextFrame();
  for (int round = 0; round < kMaxRounds && controller && !controller->hasFinish; ++round) {
    bool leftToRight = true;
    for (float y = middle.y + half.y - kRowStep / 2; y > middle.y - half.y && controller && !controller->hasFinish; y -= kRowStep) {
      const float x0 = middle.x - half.x, x1 = middle.x + half.x;
      co_await MoveBroom(at, eng::Vec2{leftToRight ? x0 : x1, y} + grip);
      co_await MoveBroom(at, eng::Vec2{leftToRight ? x1 : x0, y} + grip);
      leftToRight = !leftToRight;
      ++sweeps;
    }
  }
  // The win comes half a second after the floor is clean; the finger still holds the broom.
  const double until = eng::time().time() + 3.0;
  while (controller && !controller->gameFinished && eng::time().time() < until) co_await eng::nextFrame();
  eng::input().release(game::toScreen(at));
  co_await eng::nextFrame();
  if (!controller || !controller->gameFinished) finish(false, "the floor was swept all over but the game did not end");
}

eng::Routine Bot::MoveBroom(eng::Vec2& at, eng::Vec2 to) {
  const eng::Vec2 from = at;
  const float seconds = eng::Vec2::distance(from, to) / sweepSpeed;
  for (float t = 0; t < seconds && controller && !controller->hasFinish;) {
    t += eng::time().deltaTime();
    at = eng::Vec2::lerp(from, to, t < seconds ? t / seconds : 1.f);
    eng::input().move(game::toScreen(at));
    co_await eng::nextFrame();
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
  co_await game::tap(*at);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "the room is tidy, the game is won and the chapter's menu is loading"
                       : "the room is tidy and the game is won; the next scene is not in this build");
}

}  // namespace TidyUp
