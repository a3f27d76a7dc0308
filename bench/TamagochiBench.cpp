// One frame of the car wash while a finger rubs a tool over the truck: pointer, game logic,
// the truck's rig, the mud following its cab, bubbles or sparkles, no drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/Tamagochi/Controller.h"

namespace {

/// The car wash playing the step given (1 soap, 4 rag), a finger holding its tool on the truck.
Tamagochi::Controller* rubbing(eng::Engine& engine, Tamagochi::WashingPhase step) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(4);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Tamagochi");
  auto* c = go ? go->get<Tamagochi::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  // Straight to the step: each step change runs as the wash would.
  while (c->nextPhase != step) c->ChangePhase();
  c->dragDuration = c->dragAcc = 1e9f;  // rubbing that never finishes the step
  eng::Camera* cam = eng::Camera::main();
  const eng::Vec2 button = c->toolsImages[static_cast<std::size_t>(Tamagochi::index(step))]->transform().position().xy();
  engine.input().press(cam->worldToScreen(button));
  engine.step();
  engine.input().move(cam->worldToScreen({0.3f, 0.5f}));
  for (int i = 0; i < 120; ++i) engine.step();  // bubbles or sparkles in full flow
  return c;
}

void BM_CarWashFrameWhileRubbing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Tamagochi::Controller* c = rubbing(*engine, static_cast<Tamagochi::WashingPhase>(state.range(0)));
  if (!c || !c->toolShown() || !c->isInArea) {
    state.SkipWithError("no car wash with a tool on the truck");
    return;
  }
  eng::Camera* cam = eng::Camera::main();
  float t = 0;
  for (auto _ : state) {
    // The finger scrubs back and forth across the windscreen.
    t += 1.f / 60;
    engine->input().move(cam->worldToScreen({0.3f + 1.8f * std::sin(t * 5), 0.6f + 0.3f * std::cos(t * 7)}));
    engine->step();
  }
  benchmark::DoNotOptimize(c->currTool->transform().position());
  eng::log::clear();
}
BENCHMARK(BM_CarWashFrameWhileRubbing)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
