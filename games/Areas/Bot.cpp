/*
 * Plays the game through simulated taps and checks the controller's state after each one, so a tap
 * that had no effect ends the run with a reason. Play is the outer routine: it gets past the
 * transition, repeats PaintPicture until the game is finished or a step fails, then presses
 * continue if it runs the scene itself. The controller can vanish during any wait, so its
 * reference is tested again after each one before it is used.
 */
#include "games/Areas/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "games/Areas/Controller.h"
#include "games/Areas/Painter.h"
#include "games/BotMoves.h"

namespace Areas {
namespace {

/// A picture is on the easel and waits for paint.
bool pictureOpen(const Controller& c) { return !c.locked() && !c.areas().empty(); }

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Areas bot");
  startRoutine(Play());
}

// Only failures set failed_, which is what ends the loop in Play; a plain co_return from
// PaintPicture just leads to another round.
void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Areas bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Areas bot");
}

eng::Routine Bot::PaintPicture() {
  float waited = 0;
  // After a right picture the controller stays locked until the next one is ready, so this also
  // waits out the change between pictures. waited is captured by reference and lives in the
  // coroutine's frame, so it survives the suspensions.
  co_await eng::waitUntil([this, &waited] {
    waited += eng::time().deltaTime();
    return !controller || controller->gameFinished || pictureOpen(*controller) || waited > pictureTimeout;
  });
  if (!controller || controller->gameFinished) co_return;
  if (waited > pictureTimeout) {
    finish(false, "no picture came to paint");
    co_return;
  }
  // Kept to notice a change of picture: the index i and the count belong to this one, and the
  // routine leaves quietly if another takes its place.
  const eng::Ref<eng::Object> picture = controller->prefInstance;
  const std::size_t count = controller->areas().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!controller || controller->prefInstance != picture) co_return;
    Painter* area = controller->areas()[i];
    const int paint = area->correctColor;
    if (controller->selectedColor != paint) {
      co_await eng::waitSeconds(0.3);  // a child looks for the paint
      if (!controller) co_return;
      const std::vector<eng::Ref<eng::SpriteRenderer>>& palette = controller->colorButtons;
      // A paint number past the end of the palette gives no button; the check after the tap then
      // reports that the paint was not chosen.
      const eng::SpriteRenderer* button = paint < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(paint)].get() : nullptr;
      co_await game::tap(button ? &button->object() : nullptr);
      if (!controller) co_return;
      if (controller->selectedColor != paint) {
        finish(false, "a paint pressed on the palette was not chosen");
        co_return;
      }
    }
    co_await eng::waitSeconds(0.25);
    if (!controller || controller->prefInstance != picture) co_return;
    // Fetched again after the wait, since areas() returns plain pointers that do not tell when
    // their object is gone.
    area = controller->areas()[i];
    eng::Camera* cam = eng::Camera::main();
    if (!cam) {
      finish(false, "there is no camera to aim through");
      co_return;
    }
    co_await game::tap(cam->worldToScreen(area->SpotWorld()));
    if (!controller) co_return;
    if (!controller->areas()[i]->isPainted) {
      finish(false, "an area pressed at its spot did not take the paint");
      co_return;
    }
    ++areasPainted;
  }
  co_await eng::waitSeconds(0.4);  // the child admires the picture, then presses the button
  if (!controller) co_return;
  // A right picture raises iterationsDone by exactly one and a wrong one leaves it alone, so
  // comparing with before + 1 shows whether the press counted.
  const int before = controller->iterationsDone;
  co_await game::tap(controller->check.get());
  if (!controller) co_return;
  if (controller->iterationsDone != before + 1) {
    finish(false, "a picture painted in its right colours did not count");
    co_return;
  }
  ++pictures;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await PaintPicture();
  // The step that failed has already reported through finish, so a second report is avoided.
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  // Read after the pause, because the controller may have gone in that second.
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every picture is painted, the game is won and the next scene is loading"
                       : "every picture is painted and the game is won; the next scene is not in this build");
}

}  // namespace Areas
