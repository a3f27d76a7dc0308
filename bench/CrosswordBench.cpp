// One frame of the picture crossword in full swing: pointer, game logic and the rigs, no
// drawing. A finger traces the word over and over, so every second and a half the grid is dealt
// again and its sixteen symbols fade while Keld cheers and the hand, in the first grid, slides.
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
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/Crossword/Controller.h"
#include "games/Crossword/Grid.h"

namespace {

Crossword::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(6);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Crosswords");
  auto* c = go ? go->get<Crossword::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 60; ++i) engine.step();
  return c;
}

eng::Vec2 screenOf(const Crossword::Controller& c, Crossword::Cell cell) {
  return eng::Camera::main()->worldToScreen(c.cellAt(cell)->transform().position().xy());
}

void BM_CrosswordFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Crossword::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no crossword scene");
    return;
  }
  c->iterations = 1 << 30;  // it never ends
  int frame = 0;
  for (auto _ : state) {
    // Each 90 frames: a press on the word's first picture, a slide over ten frames, a release.
    const int phase = frame++ % 90;
    const eng::Vec2 from = screenOf(*c, c->wordLine.traceFrom()), to = screenOf(*c, c->wordLine.traceTo());
    if (phase == 0) engine->input().press(from);
    if (phase > 0 && phase <= 10) engine->input().move(eng::Vec2::lerp(from, to, static_cast<float>(phase) / 10));
    if (phase == 11) engine->input().release(to);
    engine->step();
  }
  state.counters["words"] = c->correctAnswers;  // the traces did count: the grid was dealt again
  eng::log::clear();
}
BENCHMARK(BM_CrosswordFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
