// One frame of the firefighter in full swing on its street: pointer, game logic and physics, no
// drawing. Two fires burn with their flames flying, the cats and the nest sit at every other
// spot, Brax plays his rig, and a finger holds the water on the first fire, letting go and
// pressing again now and then, so the spray's circle comes and goes over the spots.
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
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/FireMan/Controller.h"
#include "games/FireMan/FireManScene.h"
#include "games/FireMan/OnFire.h"
#include "games/FireMan/StreetFile.h"

namespace {

FireMan::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(17);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("FireMan");
  auto* c = go ? go->get<FireMan::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  c->maxSpawnTime = c->topoSpawn = 1e9f;  // the bench opens the spots itself
  return c;
}

FireMan::OnFire& spot(FireMan::Controller& c, std::size_t i) { return *c.fireSpots[i]->get<FireMan::OnFire>(); }

/// Fires on spots 0 and 1 and decoys on every other spot, opened again wherever they are gone.
void fillStreet(FireMan::Controller& c) {
  for (std::size_t i = 0; i < c.fireSpots.size(); ++i) {
    FireMan::OnFire& s = spot(c, i);
    if (s.isActive()) continue;
    if (i < 2) s.SetAsLeak();
    else if (i % 2 == 0) s.SetAsFakeLeak();
  }
}

void BM_FireManFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  // The largest street: the one with the most spots.
  FireMan::StreetFile content = FireMan::loadStreets();
  std::sort(content.streets.begin(), content.streets.end(), [](const auto& a, const auto& b) { return a.spots.size() > b.spots.size(); });
  content.streets.resize(std::min<std::size_t>(content.streets.size(), 1));
  engine->scenes().buildList().set(18, "FireMan", [content](eng::Scene&) { FireMan::buildGame(content); });
  engine->service<eng::PointerDispatcher>();
  FireMan::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no firefighter scene");
    return;
  }
  c->scoretoWin = 1 << 30;  // it never ends
  fillStreet(*c);
  eng::Camera* cam = eng::Camera::main();
  int frame = 0;
  for (auto _ : state) {
    // The finger holds the water on the first fire for two seconds, lets go for half a second.
    const int phase = frame++ % 150;
    const eng::Vec2 at = cam->worldToScreen(spot(*c, 0).holder()->transform().position().xy());
    if (phase == 0) engine->input().press(at);
    else if (phase == 120) engine->input().release(at);
    else if (phase < 120) engine->input().move(at);
    engine->step();
    if (phase == 121) fillStreet(*c);
  }
  state.counters["fires out"] = c->firemanScore;  // the water did put fires out
  eng::log::clear();
}
BENCHMARK(BM_FireManFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
