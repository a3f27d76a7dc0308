#include "games/MatchRotation/Bot.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/MatchRotation/Controller.h"

namespace MatchRotation {
namespace {

/// A picture is on the board and waits for taps.
bool pictureOpen(const Controller& c) { return !c.solved() && c.wrong > 0 && !c.divisions.empty(); }

/// The quarter turns a piece shows, 0 to 3, as the child sees it.
int shownTurns(const eng::Object& piece) {
  const int q = static_cast<int>(std::lround(piece.transform().localRotation() / 90.f));
  return ((q % 4) + 4) % 4;
}

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Rotation bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Rotation bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Rotation bot");
}

eng::Routine Bot::SolvePicture() {
  float waited = 0;
  co_await eng::waitUntil([this, &waited] {
    waited += eng::time().deltaTime();
    return !controller || controller->gameFinished || pictureOpen(*controller) || waited > pictureTimeout;
  });
  if (!controller || controller->gameFinished) co_return;
  if (waited > pictureTimeout) {
    finish(false, "no picture came to set upright");
    co_return;
  }
  const int before = controller->currentLevel;
  const std::size_t count = controller->divisions.size();
  for (std::size_t k = 0; k < count; ++k) {
    co_await eng::waitSeconds(0.3);  // a child looks at the next piece
    if (!controller) co_return;
    if (controller->currentLevel != before) break;  // the pieces left were upright
    const eng::Ref<eng::Object> piece = controller->divisions[k];
    if (!piece) continue;
    for (int turns = (4 - shownTurns(*piece)) % 4; turns > 0 && piece; --turns) {
      co_await game::tap(piece.get());
      ++taps;
      // The piece turns in a tenth of a second; the child waits to see it stand still.
      co_await eng::waitSeconds(controller ? controller->rotationTime + 0.1f : 0.2f);
      if (!controller) co_return;
    }
    if (!piece || controller->currentLevel != before) break;
    if (shownTurns(*piece) != 0) {
      finish(false, "a piece tapped round did not come upright");
      co_return;
    }
  }
  co_await eng::waitSeconds(0.2);
  if (!controller) co_return;
  if (controller->currentLevel != before + 1) {
    finish(false, "a picture set upright did not count");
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
  while (controller && !controller->gameFinished && !failed_) co_await SolvePicture();
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  co_await game::tap(popUp ? popUp->find("Panel/Continue") : nullptr);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every picture is upright, the game is won and the next scene is loading"
                       : "every picture is upright and the game is won; the next scene is not in this build");
}

}  // namespace MatchRotation
