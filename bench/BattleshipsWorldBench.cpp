// One frame of the coordinates grid in full swing: pointer, game logic, the burning houses'
// flames and smoke, Heli's rig and the label fades, no drawing. Seven of the eight buildings
// are found (the last two burning) and a finger taps a wrong cell every half second, so each
// tap is judged: the error cue, Heli's head shake and the coordinate said again.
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
#include "games/BattleshipsWorld/Board.h"
#include "games/BattleshipsWorld/ControllerWorld.h"
#include "games/BuildList.h"

namespace {

using BattleshipsWorld::ControllerWorld;

eng::Vec2 screenOf(const ControllerWorld& c, int x, int y) {
  return eng::Camera::main()->worldToScreen(c.firstBoard->GetCellPosition(x, y).xy());
}

void tap(eng::Engine& engine, eng::Vec2 at) {
  engine.input().press(at);
  engine.step();
  engine.input().release(at);
  engine.step();
}

ControllerWorld* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(16);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("BattleshipsWorld");
  auto* c = go ? go->get<ControllerWorld>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 180 && c->settedPossitions.empty(); ++i) engine.step();
  while (c->settedPossitions.size() > 1) tap(engine, screenOf(*c, c->p_x_0, c->p_y_0));
  return c;
}

void BM_BattleshipsWorldFrameInFullSwing(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  ControllerWorld* c = playing(*engine);
  if (!c || c->settedPossitions.size() != 1) {
    state.SkipWithError("no coordinates grid in play");
    return;
  }
  // An empty cell to tap: wrong, and judged every time.
  int wx = 0, wy = 0;
  for (int y = 0; y < c->firstIds.rows; ++y)
    for (int x = 0; x < c->firstIds.columns; ++x)
      if (c->firstIds.at(y, x) == 0) wx = x, wy = y;
  const eng::Vec2 wrong = screenOf(*c, wx, wy);
  int frame = 0;
  for (auto _ : state) {
    const int phase = frame++ % 30;
    if (phase == 0) engine->input().press(wrong);
    if (phase == 2) engine->input().release(wrong);
    engine->step();
  }
  state.counters["found"] = c->buildCount;
  eng::log::clear();
}
BENCHMARK(BM_BattleshipsWorldFrameInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace
