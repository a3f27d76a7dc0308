// One frame of the vehicle builder while a part is dragged over the frame of the vehicle with
// the most parts (all but one placed): pointer and hit test, the places' triggers, the game's
// logic, no drawing.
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
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "games/Build/BuildScene.h"
#include "games/Build/Controller.h"
#include "games/Build/Piece.h"
#include "games/Build/Puzzle.h"
#include "games/BuildList.h"

namespace {

eng::Vec2 screenOf(const eng::Object& o) { return eng::Camera::main()->worldToScreen(o.transform().position().xy()); }

void steps(eng::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.step();
}

// Takes twelve frames in all: one for the press, six moves of a sixth of the way each, three at
// rest on the target before the release and two after it. The sixth move lands exactly on `to`, so
// the release happens where the pointer already is.
void drag(eng::Engine& engine, eng::Vec2 from, eng::Vec2 to) {
  engine.input().press(from);
  engine.step();
  for (int i = 1; i <= 6; ++i) {
    engine.input().move(from + (to - from) * (static_cast<float>(i) / 6));
    engine.step();
  }
  steps(engine, 3);
  engine.input().release(to);
  steps(engine, 2);
}

/// The frame of the vehicle with the most parts, every part but the last placed.
Build::Controller* frameWithOnePartLeft(eng::Engine& engine) {
  std::vector<Build::VehicleData> vehicles = Build::loadVehicles();
  std::size_t most = 0;
  // The strict comparison keeps the first of several vehicles with equally many parts. An empty
  // list skips the loop, and the check below must come before `vehicles[most]` is read.
  for (std::size_t i = 0; i < vehicles.size(); ++i)
    if (vehicles[i].parts.size() > vehicles[most].parts.size()) most = i;
  if (vehicles.empty()) return nullptr;
  vehicles = {vehicles[most]};
  // Replaced before the scene is loaded, so the game is built with this one vehicle and no other
  // can be dealt. The lambda holds its own copy of the list, because the local one is gone once
  // this function returns.
  engine.scenes().buildList().set(14, "Build", [vehicles](eng::Scene&) { Build::buildGame(vehicles); });
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(13);
  steps(engine, 3);
  eng::Object* go = engine.scenes().active()->find("Build");
  auto* c = go ? go->get<Build::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  steps(engine, 20);
  if (eng::Object* layout = c->currPieces.get())
    for (std::size_t i = 0; i < layout->childCount(); ++i)
      if (const auto* p = layout->child(i)->get<Build::Piece>(); p && p->id >= 0) {
        // Press and release fall on separate frames, so the tap is seen as two pointer states. The
        // position is read anew for each piece, after the frames of the earlier taps.
        const eng::Vec2 at = screenOf(*layout->child(i));
        engine.input().press(at);
        engine.step();
        engine.input().release(at);
        engine.step();
      }
  steps(engine, 60);
  if (!c->isBuilding) return nullptr;
  // Relies on panel child, place and id sharing one index, also after earlier parts are placed.
  // With five parts, ids 0 to 3 are dragged and 4 stays in the panel; a drag that places nothing
  // makes the count below fall short and gives null.
  for (int id = 0; id + 1 < c->totalPieces; ++id) drag(engine, screenOf(*c->panel->child(static_cast<std::size_t>(id))), screenOf(c->places()[static_cast<std::size_t>(id)]->object()));
  return c->contPieces == c->totalPieces - 1 ? c : nullptr;
}

void BM_BuildFrameDuringADrag(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Build::Controller* c = frameWithOnePartLeft(*engine);
  if (!c) {
    state.SkipWithError("no frame with one part left");
    return;
  }
  const int last = c->totalPieces - 1;
  const eng::Vec2 start = screenOf(*c->panel->child(static_cast<std::size_t>(last)));
  engine->input().press(start);
  engine->step();
  // Without a part on the finger the loop would time plain pointer moves, so the run is reported
  // as an error instead.
  if (!c->draggingPiece->activeSelf()) {
    state.SkipWithError("the last part did not follow the finger");
    return;
  }
  float t = 0;
  for (auto _ : state) {
    // The finger wanders over the frame, across the places and back, never letting go.
    t += 1.f / 60;
    // Keeps x between 337 and 997 and y between 180 and 480. Time advances by a fixed 1/60 per
    // iteration, so the path is the same however fast the machine runs.
    engine->input().move(eng::Vec2{667 + 330 * std::sin(t * 2), 330 + 150 * std::cos(t * 3)});
    engine->step();
  }
  benchmark::DoNotOptimize(c->contPieces);
  eng::log::clear();
}
BENCHMARK(BM_BuildFrameDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace
