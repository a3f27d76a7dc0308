// Drawn frames of the presentation: the transition screen, and the end pop-up of a closing
// scene with its five celebrations and the 300-star burst in flight.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Level.h"
#include "core/ManagerScenes.h"
#include "core/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/BuildList.h"
#include "menus/EndPopUp.h"

namespace {

// Adds nothing to Level; it gives buildClosingScene a type to add and level() the same type to
// look up.
class BenchLevel : public Level {};

void buildClosingScene(eng::Scene&) {
  eng::Object& go = eng::Object::create("Level");
  BenchLevel& level = go.add<BenchLevel>();
  // The same number under which makeGame registers this scene and which it passes to LoadScene;
  // change all three together.
  level.gameID = 4;
  level.character = Characters::Heli;
  menus::buildEndPopUp(level);
  eng::Object::create("Camera").add<eng::Camera>().background = eng::Color::rgb(0xCFEFFF);
}

// Returns an engine with the closing scene loaded and the transition's play button not pressed,
// which is the state the first benchmark draws.
std::unique_ptr<eng::Engine> makeGame() {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  // Comes after registerScenes, because index 4 has to build the closing scene for level() to find
  // its object.
  game::registerGame(engine->scenes().buildList(), 4, buildClosingScene);
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->scenes().buildList().add("Menu", [](eng::Scene&) {});
  engine->start();
  engine->step();
  ManagerScenes::LoadScene(4);
  engine->step();
  engine->step();
  return engine;
}

// Call it only once makeGame has made the closing scene active, since the object found is used
// without a check.
BenchLevel* level(eng::Engine& engine) { return engine.scenes().active()->find("Level")->get<BenchLevel>(); }

void BM_TransitionScreenFrameDrawn(benchmark::State& state) {
  auto engine = makeGame();
  for (int i = 0; i < 30; ++i) engine->step();  // grown in
  auto& renderer = engine->service<eng::Renderer>();
  for (auto _ : state) {
    engine->step();
    // Stepping and drawing are both inside the timed loop, so the figure is a whole frame, logic
    // included.
    renderer.renderNow();
  }
  // The flag is static and outlives the engine, so it is put back for the next benchmark in the
  // same process.
  Level::gameMode = false;
}
BENCHMARK(BM_TransitionScreenFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_ClosingScenePopUpFrameDrawn(benchmark::State& state) {
  auto engine = makeGame();
  for (int i = 0; i < 30; ++i) engine->step();
  // Opens the pop-up. It follows the 30 settling frames and precedes the 20 that let the effects
  // build up, all of them untimed.
  level(*engine)->End(true);
  for (int i = 0; i < 20; ++i) engine->step();  // celebrations streaming, the burst in flight
  auto& renderer = engine->service<eng::Renderer>();
  for (auto _ : state) {
    engine->step();
    renderer.renderNow();
  }
  Level::gameMode = false;
}
BENCHMARK(BM_ClosingScenePopUpFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
