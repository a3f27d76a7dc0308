// One frame of the tidy-up game in play: pointer, game logic, physics and the dust, no drawing.
// First a toy held by the finger goes back and forth over the outlines and the bucket (every
// place's trigger area in use) above the full dusty floor; then the broom is held and swept
// across the floor, its bristles taking dust away, the floor dusted again whenever it is
// half clean, so every frame tests the whole cloud against the bristles.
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
#include "games/BuildList.h"
#include "games/TidyUp/Controller.h"
#include "games/TidyUp/DynamicObjects.h"
#include "games/TidyUp/RoomLayout.h"

namespace {

struct Game {
  std::unique_ptr<eng::Engine> engine;
  TidyUp::Controller* c = nullptr;
};

Game playing() {
  eng::log::setEchoLevel(eng::log::Level::Error);
  Game g;
  g.engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(g.engine->scenes().buildList());
  g.engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  g.engine->service<eng::PointerDispatcher>();
  g.engine->start();
  g.engine->step();
  ManagerScenes::LoadScene(14);
  for (int i = 0; i < 3; ++i) g.engine->step();
  eng::Object* go = g.engine->scenes().active()->find("TidyUp");
  g.c = go ? go->get<TidyUp::Controller>() : nullptr;
  if (!g.c) return g;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 30; ++i) g.engine->step();
  return g;
}

eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }

void BM_TidyUpFrameDraggingAToy(benchmark::State& state) {
  Game g = playing();
  if (!g.c || g.c->toys.empty()) {
    state.SkipWithError("no tidy-up scene");
    return;
  }
  eng::Engine& e = *g.engine;
  // The last toy, held and never let go, wanders between the bucket and the far end of the shelf.
  TidyUp::DynamicObjects& toy = *g.c->toys.back();
  e.input().press(screen(toy.transform().position().xy()));
  e.step();
  const eng::Vec2 from = TidyUp::layout::kBucketAt, to{5.2f, 0.7f};
  float t = 0;
  for (auto _ : state) {
    t += 0.01f;
    e.input().move(screen(eng::Vec2::lerp(from, to, 0.5f + 0.5f * std::sin(t))));
    e.step();
  }
  state.counters["dust"] = g.c->rubbish->particleCount();
  state.counters["held"] = toy.moving ? 1 : 0;
  eng::log::clear();
}
BENCHMARK(BM_TidyUpFrameDraggingAToy)->Unit(benchmark::kMicrosecond);

void BM_TidyUpFrameSweeping(benchmark::State& state) {
  Game g = playing();
  if (!g.c) {
    state.SkipWithError("no tidy-up scene");
    return;
  }
  eng::Engine& e = *g.engine;
  TidyUp::Controller& c = *g.c;
  c.minPartWin = 0;  // the floor is never clean enough to end the game
  for (const eng::Ref<TidyUp::DynamicObjects>& toy : c.toys) {  // the toys put away as a child would
    const eng::Vec2 at = toy->transform().position().xy();
    const eng::Vec2 place = c.PlacePosition(toy->index);
    e.input().press(screen(at));
    e.step();
    for (int i = 1; i <= 8; ++i) {
      e.input().move(screen(eng::Vec2::lerp(at, place, static_cast<float>(i) / 8)));
      e.step();
    }
    e.step();
    e.input().release(screen(place));
    for (int i = 0; i < 20; ++i) e.step();
  }
  if (!c.allPlaced() || !c.broom->activeSelf()) {
    state.SkipWithError("the toys did not go away");
    return;
  }
  eng::ParticleEmitter& dust = *c.rubbish;
  const eng::Vec2 grip = c.broomStart.xy();
  e.input().press(screen(grip));
  e.step();
  const eng::Vec2 mid = dust.transform().position().xy() - TidyUp::layout::kBristlesAt;
  const eng::Vec3 size = dust.transform().localScale();
  float t = 0;
  int dusted = 0;
  for (auto _ : state) {
    t += 0.02f;
    e.input().move(screen(mid + eng::Vec2{size.x / 2 * std::sin(t), size.y / 2 * std::sin(t * 7.3f)}));
    if (dust.particleCount() < c.dustCount / 2) {
      dust.emit(c.dustCount - dust.particleCount());
      ++dusted;
    }
    e.step();
  }
  state.counters["dust"] = dust.particleCount();
  state.counters["dusted"] = dusted;
  state.counters["held"] = c.broomPicked ? 1 : 0;
  eng::log::clear();
}
BENCHMARK(BM_TidyUpFrameSweeping)->Unit(benchmark::kMicrosecond);

}  // namespace
