// One frame of the arrows game while the truck drives: pointer, game logic and physics, no
// drawing. The maps come one after another; between two, the way is laid again and go pressed.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/BuildList.h"
#include "games/Directions/ArrowDrag.h"
#include "games/Directions/Controller.h"
#include "games/Directions/MapSolver.h"

namespace {

Directions::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(7);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Directions");
  auto* c = go ? go->get<Directions::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  c->iterations = 1 << 20;  // maps without end
  return c;
}

/// Lays the way of the current map into the slots, as the palette's taps do, and presses go.
void layWayAndGo(Directions::Controller& c) {
  auto* drag = c.draggingObject->get<Directions::ArrowDrag>();
  for (Directions::ArrowType a : Directions::shortestRoute(c.currMap)) {
    drag->StartDrag(a);
    c.AddDirectionArrow();
  }
  c.StartRoad();
}

void BM_DirectionsFrameWhileTheTruckDrives(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Directions::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no arrows scene");
    return;
  }
  for (auto _ : state) {
    if (!c->Busy()) layWayAndGo(*c);
    engine->step();
  }
  benchmark::DoNotOptimize(c->player->transform().position());
  state.counters["maps"] = c->contLevels;
  eng::log::clear();
}
BENCHMARK(BM_DirectionsFrameWhileTheTruckDrives)->Unit(benchmark::kMicrosecond);

}  // namespace
