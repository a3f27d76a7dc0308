// One frame of the memory cards on the largest table (twelve cards): cards turning up and back,
// the judging of wrong pairs, Brax, the storm outside and the hand; no drawing. A finger turns a card
// every half second, so most measured frames have a turn or a wait under way.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/TransitionPlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/BuildList.h"
#include "games/FindPairs/Card.h"
#include "games/FindPairs/Controller.h"

namespace {

FindPairs::Controller* openLargestTable(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(15);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Memory");
  auto* c = go ? go->get<FindPairs::Controller>() : nullptr;
  if (!c || c->levels.empty()) return nullptr;
  c->levels = {c->levels.back()};  // straight to the largest table
  c->configValues = {c->configValues.back()};
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 80; ++i) engine.step();  // the zoom has ended
  return c->transitionMode ? nullptr : c;
}

void BM_FindPairsFrameOnTheLargestTable(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  FindPairs::Controller* c = openLargestTable(*engine);
  if (!c || c->dealtCards != 12) {
    state.SkipWithError("the largest table was not dealt");
    return;
  }
  int frame = 0, next = 0, turned = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {  // after the last card's turn up (0.4 s) has ended
      // A finger on the next face-down card round the table that differs from the one up, so
      // the table never empties: every attempt is a wrong pair that waits and turns back.
      state.PauseTiming();
      for (int tries = 0; tries < 12; ++tries) {
        FindPairs::Card* card = c->cardAt(next++ % 12);
        if (!card->hidden || card->fliping || card->id == c->lastFliped) continue;
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(card->transform().position().xy());
        eng::input().press(at);
        engine->step();
        eng::input().release(at);
        ++turned;
        break;
      }
      state.ResumeTiming();
    }
    engine->step();
  }
  benchmark::DoNotOptimize(c->score);
  state.counters["cards turned"] = turned;
  if (c->gameFinished || c->score != 0) state.SkipWithError("a pair was found: the table is no longer the largest");
  eng::log::clear();
}
BENCHMARK(BM_FindPairsFrameOnTheLargestTable)->Unit(benchmark::kMicrosecond);

}  // namespace
