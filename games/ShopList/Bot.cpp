/*
 * Plays the paint shop with drags and taps at screen points and judges each step by what the
 * controller then reports. Play runs PressPlay once, then FillList for one list after another
 * until the game is finished or finish() has set failed_. The controller can disappear during a
 * wait, so it is tested again after a wait before it is used.
 */
#include "games/ShopList/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/ShopList/Controller.h"
#include "games/ShopList/ShopLayout.h"
#include "games/ShopList/ShoppingCart.h"
#include "games/TouchPoint.h"

namespace ShopList {
namespace {

std::optional<eng::Vec2> onScreen(eng::Vec2 world) {
  const eng::Camera* cam = eng::Camera::main();
  return cam ? std::optional<eng::Vec2>(cam->worldToScreen(world)) : std::nullopt;
}

}  // namespace

// Play fails at once without a controller and start() passes runsTheScene on, so both fields have
// to be in place before start() runs.
void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Paint shop bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  // Ends the loop in Play; without it a list that failed would be tried again and again.
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Paint shop bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Paint shop bot");
}

eng::Routine Bot::FillList() {
  co_await eng::waitSeconds(0.5);  // a child looks at the list first
  if (!controller) co_return;
  const int listsBefore = controller->iterationsDone;
  for (int line = 0; controller && line < controller->lines(); ++line) {
    const int paint = controller->lineColour(line);
    eng::Object* shelf = controller->bookshelf.get();
    // The shelf's children stand in paint order, so the paint is the child's index; a line below
    // lines() has a paint, never -1.
    eng::Object* bucket = shelf ? shelf->child(static_cast<std::size_t>(paint)) : nullptr;
    if (!bucket) {
      finish(false, "a paint of the list is not on the shelf");
      co_return;
    }
    const eng::Vec2 at = bucket->transform().position().xy() + eng::Vec2{0, layout::kBucketSize.y * layout::kBucketMiddle};
    const std::optional<eng::Vec2> from = onScreen(at), to = onScreen(layout::kDropCentre);
    if (!from || !to) {
      finish(false, "the shelf or the cart is not on screen");
      co_return;
    }
    for (int k = 0; controller && k < controller->number(line); ++k) {
      const int before = controller->bucketsInCart();
      co_await game::drag(*from, *to, dragSeconds, 3);
      if (!controller) co_return;
      // Each drag has to add exactly one bucket: for a number of 3 an empty cart goes 0, 1, 2, 3.
      // A missed drop or a full cart leaves the count as it was.
      if (controller->bucketsInCart() != before + 1) {
        finish(false, "a bucket dragged into the cart did not land there");
        co_return;
      }
      ++bucketsDragged;
    }
  }
  if (!controller) co_return;
  co_await eng::waitSeconds(0.3);
  const std::optional<eng::Vec2> check = onScreen(layout::kCheckAt);
  if (check) co_await game::tap(*check);
  // Only a right cart raises iterationsDone, so a missed tap and a wrong cart both end here.
  if (controller && controller->iterationsDone != listsBefore + 1) {
    finish(false, "a cart filled as the list says was not right");
    co_return;
  }
  ++lists;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await FillList();
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* go = popUp ? popUp->find("Panel/Continue") : nullptr;
  const std::optional<eng::Vec2> at = go ? game::touchPoint(*go) : std::nullopt;
  if (at) co_await game::tap(*at);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every list is bought, the game is won and the next scene is loading"
                       : "every list is bought and the game is won; the next scene is not in this build");
}

}  // namespace ShopList
