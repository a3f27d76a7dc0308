/*
 * Plays the maps by sending taps and drags through the game's pointer helpers. start launches
 * Play, which presses play, runs PlayMap until gameFinished and then taps the continue button;
 * PlayMap plans a route, drags its arrows into the slots, taps go and waits for the truck. The
 * controller can vanish during a wait, so it is tested again before it is used. contLevels is the
 * sign of progress: PlayMap reports its own failures, and Play stops when the count has not moved.
 */
#include "games/Directions/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Directions/ArrowsStart.h"
#include "games/Directions/Controller.h"
#include "games/Directions/MapSolver.h"
#include "games/TouchPoint.h"

namespace Directions {
namespace {

/// The palette arrow of that type in the scene.
eng::Object* paletteArrow(ArrowType type) {
  eng::Scene* scene = eng::Engine::current().scenes().active();
  eng::Object* board = scene ? scene->find("Palette") : nullptr;
  if (!board) return nullptr;
  // The arrow is matched by its ArrowsStart type, not by name or position; children without that
  // component are passed over.
  for (std::size_t i = 0; i < board->childCount(); ++i)
    if (ArrowsStart* a = board->child(i)->get<ArrowsStart>(); a && a->type == type) return board->child(i);
  return nullptr;
}

std::optional<eng::Vec2> pointOf(const eng::Object* o) { return o ? game::touchPoint(*o) : std::nullopt; }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  // If no Controller is found here, Play finishes at once as not won.
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Directions bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Directions bot", won, why);
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no arrows controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished) {
    const int before = controller->contLevels;
    co_await PlayMap();
    // The test of gameFinished keeps a last map that leaves contLevels unchanged from counting as
    // a failure.
    if (!controller || (controller->contLevels == before && !controller->gameFinished)) co_return;  // reported
    ++mapsDelivered;
  }
  if (!controller || !runsTheScene) co_return;  // in the story the driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  if (!controller) co_return;
  eng::Object* popUp = controller->endPopUp.get();
  eng::Object* next = popUp && popUp->activeInHierarchy() ? popUp->find("Panel/Continue") : nullptr;
  if (std::optional<eng::Vec2> at = pointOf(next)) {
    co_await game::tap(*at);
  } else {
    // Without a button to touch, the run calls the controller directly, so it can still end as
    // won.
    eng::log::error("Directions bot: the end pop-up shows no continue button; continuing through Level::GoSubMenu");
    if (controller) controller->GoSubMenu();
    co_await eng::nextFrame();
  }
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every letter delivered, the game is won and the next scene is loading"
                       : "every letter delivered and the game is won; the next scene is not in this build");
}

eng::Routine Bot::PressPlay() {
  if (controller) co_await game::playThroughTransition(*controller, "Directions bot");
}

eng::Routine Bot::PlayMap() {
  eng::Ref<Controller> c = controller;
  // The lambda holds its own copy of the reference, and a vanished controller ends the wait too.
  co_await eng::waitUntil([c] { return !c || !c->Busy() || c->gameFinished; });
  if (!c || c->gameFinished) co_return;
  const int before = c->contLevels;
  // Arrows left from before (none when the bot plays alone) are carried off the slots first.
  for (int guard = 0; c && c->arrowsActive > 0 && guard < Map::kMaxArrows; ++guard) {
    // guard limits the drags to kMaxArrows, so an arrow that stays put cannot hold the loop
    // forever.
    std::optional<eng::Vec2> slot = pointOf(c->arrowsDirections.front().get());
    std::optional<eng::Vec2> away = pointOf(c->player.get());
    if (!slot || !away) break;
    co_await game::dragInSteps(*slot, *away, dragFrames, 2);
  }
  const std::vector<ArrowType> route = c ? shortestRoute(c->currMap) : std::vector<ArrowType>{};
  if (route.empty()) {
    finish(false, "the map has no way to the shop");
    co_return;
  }
  for (ArrowType a : route) {
    if (!c) co_return;
    // The count of placed arrows is also the index of the next free slot: with two placed, the
    // drag goes to arrowsDirections[2].
    const int placed = c->arrowsActive;
    std::optional<eng::Vec2> from = pointOf(paletteArrow(a));
    std::optional<eng::Vec2> to = placed < static_cast<int>(c->arrowsDirections.size())
                                      ? pointOf(c->arrowsDirections[static_cast<std::size_t>(placed)].get())
                                      : std::nullopt;
    if (!from || !to) {
      finish(false, "the arrows or the slots are not on screen");
      co_return;
    }
    co_await game::dragInSteps(*from, *to, dragFrames, 2);
    // Each drop must raise the count by exactly one, since a missed arrow would shift the rest of
    // the route.
    if (c && c->arrowsActive != placed + 1) {
      finish(false, "an arrow dropped on the slots was not placed");
      co_return;
    }
  }
  co_await eng::waitSeconds(0.3);  // a child looks at the road before pressing go
  if (std::optional<eng::Vec2> go = c ? pointOf(c->checkButt.get()) : std::nullopt) co_await game::tap(*go);
  float waited = 0;
  // Ends when the level count moves or after mapTimeout seconds of summed frame time, 40 by
  // default.
  while (c && c->contLevels == before && waited < mapTimeout) {
    waited += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  if (c && c->contLevels == before) finish(false, "the truck did not reach the shop");
}

}  // namespace Directions
