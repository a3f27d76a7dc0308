// One frame of the rotation puzzle on its largest board (three by three): a finger tapping a
// piece every few frames, so turns are always under way; pointer and hit test, game logic, the
// turns and the physics step, no drawing.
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
#include "games/MatchRotation/Controller.h"

namespace {

void BM_RotationFrameWhileTurning(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  engine->start();
  engine->step();
  ManagerScenes::LoadScene(18);
  for (int i = 0; i < 3; ++i) engine->step();
  eng::Object* go = engine->scenes().active()->find("Rotation");
  auto* c = go ? go->get<MatchRotation::Controller>() : nullptr;
  if (!c) {
    state.SkipWithError("no rotation scene");
    return;
  }
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine->step();
  // The largest board: its last, played at once.
  c->currentLevel = c->iterations - 1;
  c->index = 0;
  c->buildPieces();
  engine->step();
  std::vector<eng::Vec2> pieces;
  for (const auto& d : c->divisions) pieces.push_back(eng::Camera::main()->worldToScreen(d->transform().position().xy()));
  std::size_t frame = 0;
  for (auto _ : state) {
    // A tap every fourth frame on the next piece; the picture never comes upright, because
    // four taps bring a piece back where it was and the others stay turned.
    const std::size_t k = frame / 16 % pieces.size();
    if (frame % 4 == 0) engine->input().press(pieces[k]);
    if (frame % 4 == 1) engine->input().release(pieces[k]);
    engine->step();
    ++frame;
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
  eng::log::clear();
}
BENCHMARK(BM_RotationFrameWhileTurning)->Unit(benchmark::kMicrosecond);

// A new picture on the largest board: drawn from its SVG, padded to the board, cut into nine
// pieces with their colliders and scrambled (what the child waits for between two pictures).
void BM_RotationNewPicture(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->start();
  engine->step();
  ManagerScenes::LoadScene(18);
  for (int i = 0; i < 3; ++i) engine->step();
  eng::Object* go = engine->scenes().active()->find("Rotation");
  auto* c = go ? go->get<MatchRotation::Controller>() : nullptr;
  if (!c) {
    state.SkipWithError("no rotation scene");
    return;
  }
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine->step();
  c->currentLevel = c->iterations - 1;
  for (auto _ : state) {
    c->buildPieces();
    engine->step();  // the old pieces go
  }
  eng::log::clear();
}
BENCHMARK(BM_RotationNewPicture)->Unit(benchmark::kMillisecond);

}  // namespace
