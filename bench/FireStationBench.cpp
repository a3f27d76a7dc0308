// One frame of the fire station while the water gushes from the nozzle: pointer, game logic,
// the routines, the spray's particles and the rigs of Brax and the pipes, no drawing; and the
// rasterising of a new tangle's pictures, the extra work of the frame it is first drawn on.
#include <benchmark/benchmark.h>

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
#include "engine/render/Texture.h"
#include "games/BuildList.h"
#include "games/FireStation/Controller.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/TangleObject.h"
#include "games/FireStation/TubeArt.h"

namespace {

/// The fire station playing, its first tangle chosen right and the spray at its fullest.
FireStation::Controller* sprayingStation(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(1);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("FireStation");
  auto* c = go ? go->get<FireStation::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  c->SelectPipe(c->ShownHose()->correct);
  for (int i = 0; i < 100; ++i) engine.step();  // the blend, then the spray fills the air
  return c;
}

void BM_FireStationFrameWhileTheWaterGushes(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  FireStation::Controller* c = sprayingStation(*engine);
  eng::ParticleEmitter* spray = c ? c->ShownHose()->hoseImg->child(0)->get<eng::ParticleEmitter>() : nullptr;
  if (!spray || !spray->isPlaying()) {
    state.SkipWithError("the fire station did not reach its spray");
    return;
  }
  // The water routine is stopped where it stands, so every frame measured is one with the
  // water running (drops born, flying and falling away) and the rigs playing.
  c->stopAllRoutines();
  for (auto _ : state) engine->step();
  state.counters["particles"] = spray->particleCount();
  eng::log::clear();
}
BENCHMARK(BM_FireStationFrameWhileTheWaterGushes)->Unit(benchmark::kMicrosecond);

// The pictures of one tangle rasterised from their SVG (three tubes and their water's stretches), at the
// reference screen's size: the work of the frame a new tangle is first drawn on.
void BM_FireStationTangleRasterised(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  const std::vector<FireStation::TangleSpec> tangles = FireStation::loadTangles();
  if (tangles.empty()) {
    state.SkipWithError("no tangle");
    return;
  }
  std::vector<std::string> sprites;
  for (const FireStation::TubeSpec& t : tangles.front().tubes) {
    sprites.push_back(FireStation::tubePicture(t).sprite);
    for (const FireStation::TubePicture& w : FireStation::waterPictures(t, eng::Color::rgb(0x4FB3F6), FireStation::kWaterStretches))
      sprites.push_back(w.sprite);
  }
  for (auto _ : state)
    for (const std::string& name : sprites) benchmark::DoNotOptimize(eng::Texture::fromSprite(name));
}
BENCHMARK(BM_FireStationTangleRasterised)->Unit(benchmark::kMillisecond);

}  // namespace
