// One frame of the leak repair in full swing on its largest wall: pointer, game logic and physics, no drawing. Three
// leaks spray and drip, ducks rock on the pipes, Keld and the mixer play their rigs and the
// mixer fills the hole of a leak plugged every second and a half.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/Topos/Controller.h"
#include "games/Topos/Leak.h"
#include "games/Topos/ToposScene.h"
#include "games/Topos/WallFile.h"

namespace {

Topos::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(2);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Topos");
  auto* c = go ? go->get<Topos::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  c->maxSpawnTime = c->topoSpawn = 1e9f;  // the bench opens the spots itself
  return c;
}

Topos::Leak& spot(Topos::Controller& c, std::size_t i) { return *c.topoSpots[i]->get<Topos::Leak>(); }

/// Three leaks on spots 0 to 2 and ducks on the others, opened again wherever they are gone.
void fillWall(Topos::Controller& c) {
  for (std::size_t i = 0; i < c.topoSpots.size(); ++i) {
    Topos::Leak& s = spot(c, i);
    if (s.isActive()) continue;
    if (i < 3) s.SetAsLeak();
    else s.SetAsFakeLeak();
  }
}

void BM_ToposFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  // The largest wall: the one with the most spots.
  Topos::WallFile content = Topos::loadWalls();
  std::sort(content.walls.begin(), content.walls.end(), [](const auto& a, const auto& b) { return a.spots.size() > b.spots.size(); });
  content.walls.resize(std::min<std::size_t>(content.walls.size(), 1));
  engine->scenes().buildList().set(3, "Topos", [content](eng::Scene&) { Topos::buildGame(content); });
  engine->service<eng::PointerDispatcher>();
  Topos::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no leak repair scene");
    return;
  }
  c->scoretoWin = 1 << 30;  // it never ends
  fillWall(*c);
  eng::Camera* cam = eng::Camera::main();
  int frame = 0;
  for (auto _ : state) {
    // Every 90 frames a finger plugs the first leak: the mixer has a hole to fill.
    const int phase = frame++ % 90;
    eng::Object& first = spot(*c, 0).object();
    const eng::Vec2 at = cam->worldToScreen(first.transform().position().xy() + first.get<eng::CircleCollider2D>()->offset());
    if (phase == 0) engine->input().press(at);
    if (phase == 1) engine->input().release(at);
    engine->step();
    if (phase == 2) fillWall(*c);
  }
  state.counters["plugs"] = c->leakScore;  // the taps did plug: the mixer had holes to fill
  eng::log::clear();
}
BENCHMARK(BM_ToposFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
