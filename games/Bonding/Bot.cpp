#include "games/Bonding/Bot.h"

#include <optional>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/LeftConnection.h"
#include "games/Bonding/RightConnection.h"
#include "games/BotRun.h"
#include "games/TouchPoint.h"

namespace Bonding {
namespace {

std::optional<eng::Vec2> onScreen(const eng::Ref<eng::SpriteRenderer>& picture) {
  const eng::SpriteRenderer* sr = picture.get();
  return sr ? game::touchPoint(sr->object()) : std::nullopt;
}

/// The partner of left picture `row` on the board now, or none.
eng::Ref<eng::SpriteRenderer> partnerOf(const Controller& c, int row) {
  for (const auto& r : c.rightButtons)
    if (const eng::SpriteRenderer* sr = r.get())
      if (const auto* rc = sr->object().get<RightConnection>(); rc && rc->index == row && sr->object().activeInHierarchy()) return r;
  return {};
}

/// The shutter is up and the board has pictures to connect: what a child waits for.
bool boardOpen(const Controller& c) { return !c.changingBoards() && c.connectionCont < c.rowsInPlay(); }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  if (runsTheScene) eng::Engine::current().service<game::BotRun>().claim("Bonding bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  if (runsTheScene)
    eng::Engine::current().service<game::BotRun>().finish(won, why);
  else if (!won)
    eng::log::error("Bonding bot: {}", why);
}

eng::Routine Bot::Tap(const eng::Object* o) {
  const std::optional<eng::Vec2> at = o ? game::touchPoint(*o) : std::nullopt;
  if (!at) co_return;
  eng::input().press(*at);
  co_await eng::nextFrame();
  eng::input().release(*at);
  co_await eng::nextFrame();
}

eng::Routine Bot::Drag(eng::Vec2 from, eng::Vec2 to) {
  eng::input().press(from);
  co_await eng::nextFrame();
  for (float t = 0; t < dragSeconds;) {
    t += eng::time().deltaTime();
    eng::input().move(eng::Vec2::lerp(from, to, t < dragSeconds ? t / dragSeconds : 1.f));
    co_await eng::nextFrame();
  }
  eng::input().move(to);
  co_await eng::nextFrame();
  eng::input().release(to);
  co_await eng::nextFrame();
}

eng::Routine Bot::PressPlay() {
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (!runsTheScene || !controller || !controller->transitionMode) co_return;
  co_await eng::waitSeconds(controller->transitionSeconds + 0.2);  // the play button has grown
  Main* m = Main::Instance();
  co_await Tap(m ? m->transitionButton.get() : nullptr);
  co_await eng::waitUntil([this] { return !controller || !controller->transitionMode; });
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
    co_await Drag(*from, *to);
    if (!controller) co_return;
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
  co_await Tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every board is matched, the game is won and the next scene is loading"
                       : "every board is matched and the game is won; the next scene is not in this build");
}

}  // namespace Bonding
