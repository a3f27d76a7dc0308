// One frame of the battleships duel in a match, the busiest the game gets: both seas and all the
// boats on screen, the finger firing at Keld's sea every few frames and Keld answering, no
// drawing. When a game ends a new one is dealt, so the frames stay in play.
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
#include "games/Battleships/Cell.h"
#include "games/Battleships/Controller.h"
#include "games/Battleships/PanelShip.h"
#include "games/BuildList.h"
#include "games/TouchPoint.h"

namespace {

using Battleships::Controller;

Controller* active(eng::Engine& engine) {
  eng::Object* go = engine.scenes().active()->find("Battleships");
  return go ? go->get<Controller>() : nullptr;
}

/// A match with every boat of the child laid along the rows, Keld's hidden, the child to fire.
Controller* matchUnderWay(eng::Engine& engine) {
  ManagerScenes::LoadScene("Battleships");
  for (int i = 0; i < 3; ++i) engine.step();
  Controller* c = active(engine);
  if (!c) return nullptr;
  if (c->transitionMode)
    if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 600 && !c->playerTurn; ++i) engine.step();
  c->computerDelay = 0.05f;
  c->CallbackSelectMode(Controller::Mode::Match);
  for (int i = 0; i < 600 && !c->placingShips; ++i) engine.step();
  for (int row = 0; row < c->size; row += 2) {
    eng::Object* entries = c->placementParent.get();
    for (std::size_t k = 0; entries && k < entries->childCount(); ++k)
      if (auto* p = entries->child(k)->get<Battleships::PanelShip>(); p && p->amount > 0) {
        const eng::Vec2 from = *game::touchPoint(p->object());
        const eng::Vec2 to = *game::touchPoint(c->CellAt(true, 0, row)->object());
        c->PlayerPlacementDown(from, p->shipModel, *p);
        c->PlayerPlacementUp(to);
        break;
      }
  }
  c->CallbackFinishShipPlacement();
  return c->playerTurn ? c : nullptr;
}

void BM_BattleshipsFrameOfAMatch(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  engine->start();
  engine->step();
  Controller* c = matchUnderWay(*engine);
  if (!c) {
    state.SkipWithError("no match under way");
    return;
  }
  int frame = 0, shots = 0;
  eng::Vec2 pressAt;
  for (auto _ : state) {
    if (c->gameFinished) {
      state.PauseTiming();
      c = matchUnderWay(*engine);
      state.ResumeTiming();
      if (!c) break;
    }
    // Every ten frames a tap on the next cell of Keld's sea not fired at.
    const int phase = frame++ % 10;
    if (phase == 0 && c->playerTurn)
      for (int i = 0; i < c->size * c->size; ++i)
        if (Battleships::Cell* cell = c->CellAt(false, i % c->size, i / c->size); cell && !cell->hit) {
          pressAt = *game::touchPoint(cell->object());
          engine->input().press(pressAt);
          ++shots;
          break;
        }
    if (phase == 1) engine->input().release(pressAt);
    engine->step();
  }
  state.counters["shots"] = shots;
  eng::log::clear();
}
BENCHMARK(BM_BattleshipsFrameOfAMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
