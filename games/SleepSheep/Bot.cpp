/*
 * Plays through simulated taps, in one chain of routines begun by start(). Play() checks that
 * there is a controller and a sheep, then awaits the press of play, the jumping loop and the press
 * of continue in turn; the first and last are left out when runsTheScene is off. The controller's
 * dead and gameFinished flags steer the loop. A routine that gives up reports through finish()
 * itself, and Play() then stops because gameFinished is still false.
 */
#include "games/SleepSheep/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/SleepSheep/Controller.h"
#include "games/SleepSheep/Sheep.h"
#include "games/SleepSheep/SheepCourse.h"
#include "games/TouchPoint.h"

namespace SleepSheep {
namespace {
/// Where the bot's finger taps: the sky above the meadow, clear of every button.
constexpr eng::Vec2 kSkyPoint{-1.5f, 2.0f};
/// A child looks at the lose panel a moment before pressing its button.
constexpr double kLookAtPanel = 1.5;
}  // namespace

// Both fields are set after add() returns, and start() reads them, so this relies on start()
// running later than add().
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Sleepy sheep bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Sleepy sheep bot", won, why);
}

// Looks the sheep up by name on each call and gives null when the controller, its scene, the
// object or its component is missing. Callers ask again after a wait instead of keeping the
// pointer.
Sheep* Bot::sheep() const {
  const Controller* c = controller.get();
  eng::Scene* scene = c ? c->object().scene() : nullptr;
  eng::Object* o = scene ? scene->find("Sheep") : nullptr;
  return o ? o->get<Sheep>() : nullptr;
}

eng::Routine Bot::Play() {
  if (!controller || !sheep()) {
    finish(false, "no sleepy sheep in the scene (the scene was refused, see above)");
    co_return;
  }
  if (runsTheScene) co_await PressPlay();
  co_await JumpTheSheep();
  if (!controller || !controller->gameFinished) co_return;  // already reported
  if (!runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  co_await PressContinue();
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Sleepy sheep bot");
}

eng::Routine Bot::JumpTheSheep() {
  const double began = eng::time().time();
  int tappedOnRun = -1;  // one jump a run
  while (controller && !controller->gameFinished) {
    // The limit covers all attempts together, since the starting time is not reset after a retry.
    // It also bounds the wait for a missing sheep or camera below.
    if (eng::time().time() - began > gameTimeout) {
      finish(false, "the lullaby never came to its end with a sheep home");
      co_return;
    }
    Sheep* s = sheep();
    eng::Camera* cam = eng::Camera::main();
    if (!s || !cam) {
      co_await eng::nextFrame();
      continue;
    }
    if (controller->dead) {
      co_await eng::waitSeconds(kLookAtPanel);
      // The controller is tested again because it may have gone during the wait.
      eng::Object* panel = controller ? controller->sheepLose.get() : nullptr;
      eng::Object* retry = panel ? panel->find("Card/Retry") : nullptr;
      const std::optional<eng::Vec2> at = retry ? game::touchPoint(*retry) : std::nullopt;
      if (!at) {
        finish(false, "the sheep bumped the fence but the lose panel shows no button");
        co_return;
      }
      co_await game::tap(*at);
      ++retries;
      // Gives the press time to act before dead is read again; otherwise the same loss could be
      // counted as a second retry.
      co_await eng::waitFrames(2);
      continue;
    }
    const eng::Rigidbody2D* body = s->rb.get();
    // A missing body counts as standing still, which the speed test below rejects. That test also
    // turns speed back into a push: a force F held for one step h gives v = F * h / m, so F = v *
    // m / h. If the mass were 1 and the step 0.02 s, a speed of 3 would mean a push of 150.
    const float speed = body ? body->velocity().x : 0;
    const float front = s->transform().position().x + course::kFront;
    // A child watches the sheep's nose come up to the fence and taps when it is close enough.
    if (s->runs != tappedOnRun && !s->jumping && speed > 0.5f &&
        front >= course::bestTakeOffFront(speed * course::kMass / eng::Time::kFixedStep, s->jumpForce)) {
      // Marked before the miss is decided, so a jump let go by uses up its run too: with
      // missesLeft at 1, the first run passes untapped and the next one gets its tap.
      tappedOnRun = s->runs;
      if (missesLeft > 0) {
        --missesLeft;
      } else {
        co_await game::tap(cam->worldToScreen(kSkyPoint));
        ++taps;
        continue;
      }
    }
    co_await eng::nextFrame();
  }
}

eng::Routine Bot::PressContinue() {
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  // A pop-up that exists but is hidden is treated like a missing button.
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = next ? game::touchPoint(*next) : std::nullopt;
  if (!at) {
    finish(false, "the game ended but the end pop-up shows no continue button");
    co_return;
  }
  co_await game::tap(*at);
  // Read only after the tap, and used only to choose the wording; the run is reported as won
  // either way.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "Suvi is asleep, the game is won and the chapter's menu is loading"
                       : "Suvi is asleep and the game is won; the next scene is not in this build");
}

}  // namespace SleepSheep
