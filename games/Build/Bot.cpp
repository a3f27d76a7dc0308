/*
 * Plays the game by reading the controller's state and answering with taps and drags. start()
 * launches Play(), which repeats PlayVehicle() until the game is finished or something fails; each
 * vehicle goes through waiting, Collect(), waiting again and Assemble(). The phases share failed_:
 * finish() sets it on a failure and the callers leave when they see it. The controller can vanish
 * during a wait, so it is tested again afterwards.
 */
#include "games/Build/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/Build/Controller.h"
#include "games/Build/Piece.h"
#include "games/Build/Puzzle.h"
#include "games/Build/TopElements.h"
#include "games/TouchPoint.h"

namespace Build {
namespace {

std::optional<eng::Vec2> onScreen(const eng::Object* o) { return o ? game::touchPoint(*o) : std::nullopt; }

/// A part still lying in the workshop, waiting to be tapped.
eng::Object* nextLoosePart(const Controller& c) {
  eng::Object* layout = c.currPieces.get();
  if (!layout) return nullptr;
  for (std::size_t i = 0; i < layout->childCount(); ++i) {
    eng::Object* o = layout->child(i);
    const Piece* p = o->get<Piece>();
    const auto* box = o->get<eng::BoxCollider2D>();
    // An object marked for destruction may still be in the child list, and must not be tapped
    // again.
    if (p && p->id >= 0 && box && box->enabled() && !o->destroyPending()) return o;
  }
  return nullptr;
}

/// The place a child would drop bar part `slot` on: its own, or for a wheel any wheel place left.
Puzzle* placeFor(const Controller& c, const TopElements& slot) {
  // The order of the places decides for wheels. For wheel 3, a free wheel place 2 listed earlier
  // is returned at once, but if place 3 comes first it is kept. Other parts get their own place,
  // or null when it is taken.
  Puzzle* own = nullptr;
  for (Puzzle* p : c.places()) {
    if (p->placed) continue;
    if (p->index == slot.id) own = p;
    if (slot.isWheel && p->isWheel && !own) return p;
  }
  return own;
}

// A finished game counts as ready here and in building(), so WaitFor() ends at once instead of
// running into its timeout.
bool collecting(const Controller& c) { return c.gameFinished || (!c.isBuilding && c.currPieces && c.totalPieces > 0); }
bool building(const Controller& c) { return c.gameFinished || (c.isBuilding && c.currCar); }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Build bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Build bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Build bot");
}

// Waits until `ready` holds, the controller is gone or phaseTimeout has passed. The test is
// repeated after the wait to tell success from a timeout; a vanished controller is not reported
// here, so callers must check for it.
eng::Routine Bot::WaitFor(bool (*ready)(const Controller&), const char* what) {
  float waited = 0;
  co_await eng::waitUntil([this, ready, &waited] {
    waited += eng::time().deltaTime();
    return !controller || ready(*controller) || waited > phaseTimeout;
  });
  if (controller && !ready(*controller)) finish(false, what);
}

eng::Routine Bot::Collect() {
  // The limit of 40 stops a part that never reacts to its tap from holding the bot forever.
  // Leaving the loop is no verdict: the wait for the building phase that follows decides whether
  // collecting worked.
  for (int tries = 0; controller && !controller->gameFinished && !controller->isBuilding && tries < 40; ++tries) {
    eng::Object* part = nextLoosePart(*controller);
    if (!part) break;
    // Only the point is kept over the pause below, so the part itself may disappear meanwhile.
    const std::optional<eng::Vec2> at = onScreen(part);
    if (!at) {
      finish(false, "a part lying in the workshop is not on screen");
      co_return;
    }
    co_await eng::waitSeconds(0.3);  // a child looks for the next part first
    co_await game::tap(*at);
    ++taps;
  }
}

eng::Routine Bot::Assemble() {
  for (int tries = 0; controller && !controller->gameFinished && controller->isBuilding && tries < 40; ++tries) {
    eng::Object* bar = controller->panel.get();
    if (!bar) co_return;
    // The search goes on past active children without a TopElements, since `slot` then stays null.
    const TopElements* slot = nullptr;
    for (std::size_t i = 0; i < bar->childCount() && !slot; ++i)
      if (bar->child(i)->activeInHierarchy()) slot = bar->child(i)->get<TopElements>();
    if (!slot) co_return;  // every part is on the frame
    const Puzzle* place = placeFor(*controller, *slot);
    const std::optional<eng::Vec2> from = onScreen(&slot->object());
    eng::Camera* cam = eng::Camera::main();
    if (!place || !from || !cam) {
      finish(false, "a part on the bar has no place left on the frame");
      co_return;
    }
    // Places lie in the world, so the camera converts them; `from` is already a screen point.
    const eng::Vec2 to = cam->worldToScreen(place->transform().position().xy());
    // Both values are taken before the drag because the drop changes the count: with 4 of 5 parts
    // placed, this drop is the last.
    const int before = controller->contPieces;
    const bool last = before + 1 == controller->totalPieces;
    co_await eng::waitSeconds(0.25);
    co_await game::drag(*from, to, dragSeconds, 3, 2);
    if (!controller) co_return;
    // Any change of the count passes as success, not just one more.
    if (controller->contPieces == before) {
      finish(false, "a part dropped on its place did not stay there");
      co_return;
    }
    ++placed;
    if (last) co_return;
  }
}

// Plays one vehicle from its loose parts to the moment isBuilding falls again, which is the sign
// that the next one has begun. Every phase is followed by a check of failed_, so a reported
// failure is not followed by more play.
eng::Routine Bot::PlayVehicle() {
  co_await WaitFor(collecting, "no vehicle's parts came out to collect");
  if (failed_ || !controller || controller->gameFinished) co_return;
  co_await Collect();
  if (failed_) co_return;
  co_await WaitFor(building, "the building did not begin once every part was collected");
  if (failed_ || !controller || controller->gameFinished) co_return;
  co_await Assemble();
  if (failed_ || !controller) co_return;
  ++vehicles;
  // The finished vehicle stays a moment; then the next one's parts come out (or the game ends).
  float waited = 0;
  co_await eng::waitUntil([this, &waited] {
    waited += eng::time().deltaTime();
    return !controller || controller->gameFinished || !controller->isBuilding || waited > phaseTimeout;
  });
  if (controller && !controller->gameFinished && controller->isBuilding) finish(false, "the finished vehicle was not followed by another");
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await PlayVehicle();
  // finish() has already reported this failure, so nothing more is said.
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  // The controller is looked up again after the pause; without a pop-up or a visible button the
  // tap is skipped and the win still reported.
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  const std::optional<eng::Vec2> go = onScreen(popUp ? popUp->find("Panel/Continue") : nullptr);
  if (go) co_await game::tap(*go);
  // Read after the tap, and it only chooses the wording: both messages report a win.
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every vehicle is built, the game is won and the next scene is loading"
                       : "every vehicle is built and the game is won; the next scene is not in this build");
}

}  // namespace Build
