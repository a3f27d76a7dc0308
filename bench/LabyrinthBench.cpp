// One frame of the maze during a drag: pointer, game logic and physics, no drawing.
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
#include "games/Labyrinth/Controller.h"

namespace {

/// The maze scene playing the stage given (2 medium, 4 really hard), the ball on its start.
Labyrinth::Controller* playStage(eng::Engine& engine, int stage) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(0);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Labyrinth");
  auto* c = go ? go->get<Labyrinth::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  c->currLevel->destroy();
  c->conterLab = stage;
  c->SelectLevel();
  engine.step();
  return c;
}

void BM_LabyrinthFrameDuringADrag(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Labyrinth::Controller* c = playStage(*engine, static_cast<int>(state.range(0)));
  if (!c) {
    state.SkipWithError("no maze scene");
    return;
  }
  eng::Camera* cam = eng::Camera::main();
  const eng::Vec2 start = c->initialPos.xy();
  engine->input().press(cam->worldToScreen(start));
  engine->step();
  float t = 0;
  for (auto _ : state) {
    // The finger circles around the start, a cell or two across, pulling the ball into walls.
    t += 1.f / 60;
    const eng::Vec2 finger = start + eng::Vec2{std::cos(t * 3), std::sin(t * 3)} * 1.5f;
    engine->input().move(cam->worldToScreen(finger));
    engine->step();
  }
  benchmark::DoNotOptimize(c->ball->transform().position());
  eng::log::clear();
}
BENCHMARK(BM_LabyrinthFrameDuringADrag)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
