// One frame of the sleepy sheep in play: pointer, game logic and physics, no drawing. The sheep
// runs run after run with a new look and speed, a finger taps it over the fence at the right
// moment, its stars burst, the sky's stars twinkle and Suvi sleeps on; the lullaby never ends.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/SleepSheep/Controller.h"
#include "games/SleepSheep/Sheep.h"
#include "games/SleepSheep/SheepCourse.h"

namespace {

namespace course = SleepSheep::course;

SleepSheep::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(9);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("SleepSheep");
  auto* c = go ? go->get<SleepSheep::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  return c;
}

void BM_SleepSheepFrameInPlay(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  SleepSheep::Controller* c = playing(*engine);
  eng::Object* sheepObj = c ? engine->scenes().active()->find("Sheep") : nullptr;
  SleepSheep::Sheep* sheep = sheepObj ? sheepObj->get<SleepSheep::Sheep>() : nullptr;
  if (!sheep) {
    state.SkipWithError("no sleepy sheep scene");
    return;
  }
  for (int i = 0; i < 60 * 5; ++i) engine->step();  // the first sheep is on its way
  const eng::Vec2 sky = eng::Camera::main()->worldToScreen({-1.5f, 2.f});
  int pressed = 0;
  for (auto _ : state) {
    c->ownTimer = 0;  // the lullaby never ends
    if (pressed > 0 && --pressed == 0) engine->input().release(sky);
    const float speed = sheep->rb->velocity().x;
    const float front = sheep->transform().position().x + course::kFront;
    if (!pressed && !sheep->jumping && speed > 0.5f &&
        front >= course::bestTakeOffFront(speed / eng::Time::kFixedStep, sheep->jumpForce) && front < course::kFenceX) {
      engine->input().press(sky);
      pressed = 2;
    }
    engine->step();
  }
  state.counters["jumps"] = sheep->cleared;  // the taps did carry the sheep over
  state.counters["bumps"] = c->dead ? 1 : 0;
  eng::log::clear();
}
BENCHMARK(BM_SleepSheepFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
