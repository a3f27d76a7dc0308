// One frame of letter tracing while a finger traces the biggest letter: pointer, game logic,
// painting into the trail's texture and physics, no drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
#include "games/Tracing/Alphabets.h"
#include "games/Tracing/Controller.h"
#include "games/Tracing/LaneArt.h"
#include "games/Tracing/Letters.h"
#include "games/Tracing/TracingScene.h"

namespace {

/// The letter of every alphabet with the longest strokes: the most to judge and paint.
Tracing::Glyph biggestLetter() {
  Tracing::Glyph best;
  std::size_t most = 0;
  for (const char* file : {"latin", "spanish", "digits", "cyrillic", "hangul"})
    for (Tracing::Glyph& g : Tracing::loadGlyphFile(file)) {
      std::size_t points = 0;
      for (const Tracing::Stroke& s : g.strokes) points += s.path.size();
      if (points > most) most = points, best = std::move(g);
    }
  return best;
}

struct Touch {
  eng::PointerPhase phase;
  eng::Vec2 world;
};

/// A finger tracing every stroke at 3.6 units a second, then resting while the next letter comes.
std::vector<Touch> route(const Tracing::Letters& letter) {
  std::vector<Touch> out;
  for (std::size_t s = 0; s < letter.paths.size(); ++s) {
    const std::vector<eng::Vec2> path = letter.WorldPath(s);
    out.push_back({eng::PointerPhase::Down, path.front()});
    for (std::size_t i = 1; i < path.size(); ++i) {
      const int steps = std::max(1, static_cast<int>(eng::Vec2::distance(path[i - 1], path[i]) / 0.06f));
      for (int k = 1; k <= steps; ++k)
        out.push_back({eng::PointerPhase::Move, eng::Vec2::lerp(path[i - 1], path[i], static_cast<float>(k) / static_cast<float>(steps))});
    }
    out.push_back({eng::PointerPhase::Up, path.back()});
  }
  return out;
}

void BM_TracingFrameWhileTracingTheBiggestLetter(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  const Tracing::Glyph glyph = biggestLetter();
  engine->scenes().buildList().set(6, "Tracing", [glyph](eng::Scene&) { Tracing::buildGame({glyph}, 1000); });
  engine->service<eng::PointerDispatcher>();
  engine->start();
  engine->step();
  ManagerScenes::LoadScene(5);
  for (int i = 0; i < 3; ++i) engine->step();
  eng::Object* go = engine->scenes().active()->find("Tracing");
  auto* c = go ? go->get<Tracing::Controller>() : nullptr;
  if (!c) {
    state.SkipWithError("no tracing scene");
    return;
  }
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 30; ++i) engine->step();
  if (!c->letter()) {
    state.SkipWithError("no letter shown");
    return;
  }
  eng::Camera* cam = eng::Camera::main();
  const std::vector<Touch> touches = route(*c->letter());
  std::size_t at = 0;
  int resting = 0;
  for (auto _ : state) {
    if (resting > 0) {
      --resting;
    } else {
      const Touch& t = touches[at];
      engine->input().pushPointer({0, t.phase, cam->worldToScreen(t.world)});
      if (++at == touches.size()) at = 0, resting = 150;  // the 2 s pause before the next letter
    }
    engine->step();
  }
  state.counters["letters"] = static_cast<double>(c->counterLetters);
  state.SetLabel(glyph.character);
  eng::log::clear();
}
BENCHMARK(BM_TracingFrameWhileTracingTheBiggestLetter)->Unit(benchmark::kMicrosecond);

// Drawing a letter's lane, done once per letter a scene shows, the first time it comes up.
void BM_TracingDrawTheBiggestLettersLane(benchmark::State& state) {
  const Tracing::Glyph glyph = biggestLetter();
  for (auto _ : state) benchmark::DoNotOptimize(Tracing::drawLane(glyph).texture);
  state.SetLabel(glyph.character);
}
BENCHMARK(BM_TracingDrawTheBiggestLettersLane)->Unit(benchmark::kMillisecond);

}  // namespace
