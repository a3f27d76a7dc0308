// Start-up to the first drawn frame of the first scene, and the load of a game scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Level.h"
#include "core/ManagerScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/BuildList.h"

namespace {

class BenchLevel : public Level {};

/// A game scene of a controller, its pop-up and a few dozen objects.
void buildBenchGame(eng::Scene&) {
  eng::Object& go = eng::Object::create("Level");
  BenchLevel& level = go.add<BenchLevel>();
  level.gameID = 0;
  level.transitionSound = {"Labyrinth_Transition"};
  level.instructionSound = {"Labyrinth_Instruction"};
  level.backgroundSound = {"MusicChapter0"};
  eng::Object& popUp = eng::Object::create("EndPopUp");
  popUp.setActive(false);
  level.endPopUp = popUp;
  eng::Object& board = eng::Object::create("Board");
  for (int i = 0; i < 40; ++i) eng::Object::create("Cell", &board);
}

std::unique_ptr<eng::Engine> makeGame() {
  eng::log::setEchoLevel(eng::log::Level::Warning);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  // The bench game in the maze's place; the first scene, the side menu and the menus are the
  // game's own.
  game::registerGame(engine->scenes().buildList(), 0, buildBenchGame);
  return engine;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<eng::Engine> engine = makeGame();
    engine->start();
    engine->step();  // the first frame, render stage included
    benchmark::DoNotOptimize(engine->time().frameCount());
    state.PauseTiming();
    engine.reset();
    eng::log::clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_GameSceneLoad(benchmark::State& state) {
  std::unique_ptr<eng::Engine> engine = makeGame();
  engine->start();
  engine->step();
  for (auto _ : state) {
    ManagerScenes::LoadScene(0);
    engine->step();  // the load completes
    engine->step();  // the level's first frame
    if (eng::log::lines().size() > 10000) eng::log::clear();
  }
  Level::gameMode = false;
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
