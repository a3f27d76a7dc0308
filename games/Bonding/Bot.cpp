/*
 * Plays the game from one routine: Play gets past the transition, then awaits PlayBoard again and
 * again until the controller reports the game finished or a step has failed. What to drag is read
 * from the controller's rows and the index on each right picture, so the bot depends on the state
 * NewConnections leaves behind. The controller is held by reference and tested again after waits,
 * since it can go away while the routine sleeps.
 */
#include "games/Bonding/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/LeftConnection.h"
#include "games/Bonding/RightConnection.h"
#include "games/BotMoves.h"
#include "games/TouchPoint.h"

namespace Bonding {
namespace {

std::optional<eng::Vec2> onScreen(const eng::Ref<eng::SpriteRenderer>& picture) {
  const eng::SpriteRenderer* sr = picture.get();
  return sr ? game::touchPoint(sr->object()) : std::nullopt;
}

/// The partner of left picture `row` on the board now, or none.
eng::Ref<eng::SpriteRenderer> partnerOf(const Controller& c, int row) {
  // The list is shuffled, so the partner is found by its index and not its position. Pictures
  // hidden on a thin board keep the index of an earlier deal, hence the test for being active.
  for (const auto& r : c.rightButtons)
    if (const eng::SpriteRenderer* sr = r.get())
      if (const auto* rc = sr->object().get<RightConnection>(); rc && rc->index == row && sr->object().activeInHierarchy()) return r;
  return {};
}

/// The shutter is up and the board has pictures to connect: what a child waits for.
bool boardOpen(const Controller& c) { return !c.changingBoards() && c.connectionCont < c.rowsInPlay(); }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  // start() hands runsTheScene to claimRun, so the flag has to be cleared before start() runs.
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Bonding bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  // failed_ is what ends the loop in Play; without it the next PlayBoard would begin after a
  // reported failure.
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Bonding bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Bonding bot");
}

eng::Routine Bot::PlayBoard() {
  float waited = 0;
  co_await eng::waitUntil([this, &waited] {
    waited += eng::time().deltaTime();
    return !controller || controller->gameFinished || boardOpen(*controller) || waited > boardTimeout;
  });
  if (!controller || controller->gameFinished) co_return;
  if (waited > boardTimeout) {
    finish(false, "no board was dealt");
    co_return;
  }
  for (int row = 0; controller && row < controller->rowsInPlay(); ++row) {
    eng::SpriteRenderer* left = controller->LeftButtons[static_cast<std::size_t>(row)].get();
    const LeftConnection* lc = left ? left->object().get<LeftConnection>() : nullptr;
    if (!lc || lc->isConnected) continue;
    const std::optional<eng::Vec2> from = onScreen(controller->LeftButtons[static_cast<std::size_t>(row)]);
    const std::optional<eng::Vec2> to = onScreen(partnerOf(*controller, row));
    if (!from || !to) {
      finish(false, "a picture or its partner is not on screen");
      co_return;
    }
    const int before = controller->connectionCont;
    co_await eng::waitSeconds(0.3);  // a child looks for the partner first
    co_await game::drag(*from, *to, dragSeconds);
    if (!controller) co_return;
    // The count alone cannot tell a failed drop: with one row in play it goes from 0 to 1 and is
    // back at 0 when the board is complete. The shutter and end flags cover that case.
    if (controller->connectionCont == before && !controller->isTransitionDown && !controller->gameFinished) {
      finish(false, "a cable dropped on its partner did not stay connected");
      co_return;
    }
    ++connections;
  }
  ++boards;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await PlayBoard();
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  // Read after the tap on continue, and only to choose the wording: the run counts as won either
  // way.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every board is matched, the game is won and the next scene is loading"
                       : "every board is matched and the game is won; the next scene is not in this build");
}

}  // namespace Bonding
