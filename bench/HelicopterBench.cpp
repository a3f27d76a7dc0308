// One frame of the helicopter flight in full swing: pointer, game logic, physics (the helicopter,
// the windmills', cards', trees' and buildings' triggers riding the strips), the scenery strips,
// the rain, the storm clouds and the rigs, no drawing. A finger holds and lets go to keep the
// helicopter at the bot's safe height, so it climbs, sinks, tilts and catches what it meets; the
// finish is kept away so the town goes on coming round.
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
#include "games/Helicopter/Controller.h"

namespace {

Helicopter::Controller* flying(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(19);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Helicopter Flight");
  auto* c = go ? go->get<Helicopter::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 200 && !c->flying(); ++i) engine.step();
  return c->flying() ? c : nullptr;
}

void BM_HelicopterFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Helicopter::Controller* c = flying(*engine);
  if (!c) {
    state.SkipWithError("no helicopter scene");
    return;
  }
  c->mountainLoop = 1 << 30;  // the mountains come round for ever
  const eng::Vec2 finger{900, 300};
  bool holding = false;
  for (auto _ : state) {
    const float y = c->heliTrans->transform().position().y;
    if (holding && y > 0.95f) {
      engine->input().release(finger);
      holding = false;
    } else if (!holding && y < 0.85f) {
      engine->input().press(finger);
      holding = true;
    }
    engine->step();
  }
  state.counters["buildings"] = c->buildsCont;  // the town did come round
  state.counters["cards"] = c->cardsCont;
  eng::log::clear();
}
BENCHMARK(BM_HelicopterFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
