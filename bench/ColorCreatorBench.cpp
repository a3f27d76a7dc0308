// One frame of the colour-mixing game while a second paint blends into the first: the pour's
// rig, the blend and its swirl, the buttons and buckets, Nilo and the hand; no drawing. The
// pour is started again whenever it ends, so every measured frame has it under way.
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
#include "games/ColorCreator/ColorCopy.h"
#include "games/ColorCreator/Controller.h"

namespace {

ColorCreator::Controller* openGame(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(11);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("ColorCreator");
  auto* c = go ? go->get<ColorCreator::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  return c->transitionMode ? nullptr : c;
}

/// Red in the pot and yellow on its way in, as a pour reaching the pot starts it.
void startSecondPour(ColorCreator::Controller& c) {
  c.SetPotColour(c.red);
  c.activeColor = 1;
  if (eng::Object* rig = c.paint.get()) rig->setActive(true);
  c.StartColorMixing(2);
  c.StartHidePaintBucket({}, false);
}

void BM_ColorCreatorFrameDuringABlend(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  ColorCreator::Controller* c = openGame(*engine);
  if (!c) {
    state.SkipWithError("the game did not open");
    return;
  }
  startSecondPour(*c);
  for (int i = 0; i < 40; ++i) engine->step();  // past the wait, into the blend
  if (!c->blending()) {
    state.SkipWithError("the blend did not start");
    return;
  }
  for (auto _ : state) {
    engine->step();
    if (!c->blending() && c->mixed) {
      state.PauseTiming();
      startSecondPour(*c);
      for (int i = 0; i < 31; ++i) engine->step();
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(c->PotColour());
  eng::log::clear();
}
BENCHMARK(BM_ColorCreatorFrameDuringABlend)->Unit(benchmark::kMicrosecond);

}  // namespace
