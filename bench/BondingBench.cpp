// One frame of the matching game while a cable is dragged across a full board (three cables
// already plugged in, sparks flying): pointer and hit test, game logic, particles, no drawing.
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
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/RightConnection.h"
#include "games/BuildList.h"

namespace {

eng::Vec2 screenOf(const eng::Ref<eng::SpriteRenderer>& sr) { return eng::Camera::main()->worldToScreen(sr->transform().position().xy()); }

void drag(eng::Engine& engine, eng::Vec2 from, eng::Vec2 to) {
  engine.input().press(from);
  engine.step();
  for (int i = 1; i <= 6; ++i) {
    engine.input().move(from + (to - from) * (static_cast<float>(i) / 6));
    engine.step();
  }
  engine.input().release(to);
  engine.step();
}

/// The board of the first deal, three of its four cables plugged in.
Bonding::Controller* boardWithThreeCables(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(3);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Bonding");
  auto* c = go ? go->get<Bonding::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  for (int row = 0; row < 3; ++row)
    for (const auto& r : c->rightButtons)
      if (r->object().get<Bonding::RightConnection>()->index == row) drag(engine, screenOf(c->LeftButtons[static_cast<std::size_t>(row)]), screenOf(r));
  return c->connectionCont == 3 ? c : nullptr;
}

void BM_BondingFrameDuringADrag(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Bonding::Controller* c = boardWithThreeCables(*engine);
  if (!c) {
    state.SkipWithError("no board with three cables");
    return;
  }
  const eng::Vec2 start = screenOf(c->LeftButtons[3]);
  engine->input().press(start);
  engine->step();
  if (c->leftIndex != 3) {
    state.SkipWithError("the fourth cable did not follow the finger");
    return;
  }
  float t = 0;
  for (auto _ : state) {
    // The finger wanders over the board, across the partners and back, never letting go.
    t += 1.f / 60;
    engine->input().move(start + eng::Vec2{300 + 260 * std::sin(t * 2), 180 * std::cos(t * 3)});
    engine->step();
  }
  benchmark::DoNotOptimize(c->rightIndex);
  state.counters["sparks"] = static_cast<double>(c->sparkPart->particleCount());
  eng::log::clear();
}
BENCHMARK(BM_BondingFrameDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace
