#include "games/_template/Bot.h"

#include "core/Main.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotRun.h"
#include "games/_template/Controller.h"

namespace GameTemplate {

void Bot::start() {
  eng::Engine::current().service<game::BotRun>().claim("Template bot");
  startRoutine(Play());
}

eng::Routine Bot::Play() {
  auto& autoplay = eng::Engine::current().service<game::BotRun>();
  if (!controller) {
    autoplay.finish(false, "no controller in the scene");
    co_return;
  }
  co_await eng::nextFrame();  // the level's first frame decides on the transition
  if (controller && controller->transitionMode) {
    // Kept short here: press the transition's play button as its click would (the maze's bot
    // shows how to tap it on screen).
    if (Main* m = Main::Instance())
      if (auto* b = m->transitionButton ? m->transitionButton->get<TransitionPlayButton>() : nullptr) b->OnClick();
    co_await eng::waitUntil([this] { return !controller || !controller->transitionMode; });
  }
  while (controller && !controller->gameFinished) {
    co_await eng::waitSeconds(0.5);  // a child looks for the star
    eng::Object* t = controller ? controller->target.get() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    if (!t || !cam) break;
    const eng::Vec2 at = cam->worldToScreen(t->transform().position().xy());
    eng::input().press(at);
    co_await eng::nextFrame();
    eng::input().release(at);
    co_await eng::nextFrame();
    ++taps;
  }
  if (!controller || !controller->gameFinished) {
    autoplay.finish(false, "the game did not end");
    co_return;
  }
  controller->GoSubMenu();  // what the pop-up's continue does (this scene's pop-up is not drawn)
  autoplay.finish(true, "the game is won and the player went on");
}

}  // namespace GameTemplate
