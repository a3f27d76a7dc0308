/*
 * Plays by sending presses, moves and releases in screen coordinates to the engine's input, with
 * frames between them so the game can react. Helpers that take an object ask touchPoint() where to
 * press and press nothing without an answer. The transition helpers wait on a level that may go
 * away meanwhile, and the run helpers pass a bot's outcome to BotRun or to the log.
 */
#include "games/BotMoves.h"

#include <optional>
#include <utility>

#include "core/Level.h"
#include "core/Main.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "games/BotRun.h"
#include "games/TouchPoint.h"

namespace game {

eng::Vec2 toScreen(eng::Vec2 world) {
  eng::Camera* cam = eng::Camera::main();
  return cam ? cam->worldToScreen(world) : world;
}

eng::Routine tap(eng::Vec2 screen) {
  eng::input().press(screen);
  co_await eng::nextFrame();
  eng::input().release(screen);
  co_await eng::nextFrame();
}

eng::Routine tap(const eng::Object* o) {
  const std::optional<eng::Vec2> at = o ? touchPoint(*o) : std::nullopt;
  if (at) co_await tap(*at);
}

bool tapNow(const eng::Object* o) {
  const std::optional<eng::Vec2> at = o ? touchPoint(*o) : std::nullopt;
  if (!at) return false;
  eng::input().press(*at);
  eng::input().release(*at);
  return true;
}

bool tapButtonNow(const eng::Object* o) { return o && o->get<eng::Button>() && tapNow(o); }

eng::Routine glide(eng::Vec2 from, eng::Vec2 to, float seconds) {
  eng::input().press(from);
  co_await eng::nextFrame();
  // The last step is held at 1, so a long frame cannot overshoot: 0.45 seconds with frames of 0.2
  // gives 0.44, 0.89 and 1 of the way.
  for (float t = 0; t < seconds;) {
    t += eng::time().deltaTime();
    eng::input().move(eng::Vec2::lerp(from, to, t < seconds ? t / seconds : 1.f));
    co_await eng::nextFrame();
  }
  // With `seconds` at zero the loop never runs, and this move alone brings the finger to `to`.
  eng::input().move(to);
}

eng::Routine drag(eng::Vec2 from, eng::Vec2 to, float seconds, int holdFrames, int afterFrames) {
  co_await glide(from, to, seconds);
  co_await eng::waitFrames(holdFrames);
  eng::input().release(to);
  co_await eng::waitFrames(afterFrames);
}

eng::Routine dragInSteps(eng::Vec2 from, eng::Vec2 to, int steps, int afterFrames) {
  eng::input().press(from);
  co_await eng::nextFrame();
  // Starts at 1 because the press already put the finger on `from`; four steps go to 0.25, 0.5,
  // 0.75 and 1.
  for (int s = 1; s <= steps; ++s) {
    eng::input().move(eng::Vec2::lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
    co_await eng::nextFrame();
  }
  eng::input().release(to);
  co_await eng::waitFrames(afterFrames);
}

eng::Routine pressTransitionPlay(Level& level, std::string who) {
  // The plain reference could dangle after a wait; the Ref can be tested, so code after each
  // co_await goes through it.
  const eng::Ref<Level> self = level;
  co_await eng::waitSeconds(self->transitionSeconds + 0.2);
  if (!self) co_return;
  Main* m = Main::Instance();
  eng::Object* button = m ? m->transitionButton.get() : nullptr;
  if (button && touchPoint(*button)) {
    co_await tap(button);
  } else if (auto* b = button ? button->get<TransitionPlayButton>() : nullptr) {
    eng::log::info("{}: the transition screen's play button is not on screen; pressing it directly", who);
    b->OnClick();
  }
  // A level that has gone also ends the wait, which would otherwise read a destroyed object.
  co_await eng::waitUntil([self] { return !self || !self->transitionMode; });
}

eng::Routine playThroughTransition(Level& level, std::string who) {
  const eng::Ref<Level> self = level;
  co_await eng::nextFrame();
  if (self && self->transitionMode) co_await pressTransitionPlay(*self, std::move(who));
}

void claimRun(bool runsTheScene, std::string who) {
  if (runsTheScene) eng::Engine::current().service<BotRun>().claim(std::move(who));
}

void finishRun(bool runsTheScene, std::string_view who, bool won, const std::string& why) {
  if (runsTheScene) eng::Engine::current().service<BotRun>().finish(won, why);
  else if (won) eng::log::info("{}: {}", who, why);
  else eng::log::error("{}: {}", who, why);
}

}  // namespace game
