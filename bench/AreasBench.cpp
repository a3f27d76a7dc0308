// One frame of the area-painting game on its largest picture (eight areas, the palette, the
// hint layer): a finger pressing an area, or a paint, every few frames, the first visit's
// rules judging every area each frame; pointer and hit test, game logic, no drawing.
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
#include "engine/render/SpriteRenderer.h"
#include "games/Areas/Controller.h"
#include "games/Areas/Painter.h"
#include "games/BuildList.h"

namespace {

/// The game on its largest picture, a first visit, play pressed.
Areas::Controller* largestPicture(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(12);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("Areas");
  auto* c = go ? go->get<Areas::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  if (c->transitionMode) return nullptr;
  std::size_t largest = 0, most = 0;
  for (std::size_t p = 0; p < c->templates.size(); ++p) {
    for (std::size_t i = 0; i < c->templates.size(); ++i) c->templates[i].played = i != p;
    c->prefInstance->destroy();
    c->ShowToPaint();
    engine.step();
    if (c->areas().size() > most) {
      most = c->areas().size();
      largest = p;
    }
  }
  for (std::size_t i = 0; i < c->templates.size(); ++i) c->templates[i].played = i != largest;
  c->prefInstance->destroy();
  c->ShowToPaint();
  engine.step();
  c->firstTime = true;  // every frame judges every area
  return c;
}

void BM_AreasFrameWhilePainting(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  Areas::Controller* c = largestPicture(*engine);
  if (!c) {
    state.SkipWithError("no picture on the easel");
    return;
  }
  std::vector<eng::Vec2> spots;
  for (Areas::Painter* p : c->areas()) spots.push_back(eng::Camera::main()->worldToScreen(p->SpotWorld()));
  for (const auto& b : c->colorButtons)
    if (b->object().activeSelf()) spots.push_back(eng::Camera::main()->worldToScreen(b->transform().position().xy()));
  std::size_t frame = 0;
  for (auto _ : state) {
    // A press every fourth frame, on an area or a paint in turn; released the frame after.
    const std::size_t k = frame / 4 % spots.size();
    if (frame % 4 == 0) engine->input().press(spots[k]);
    if (frame % 4 == 1) engine->input().release(spots[k]);
    engine->step();
    ++frame;
  }
  state.counters["areas"] = static_cast<double>(c->areas().size());
  eng::log::clear();
}
BENCHMARK(BM_AreasFrameWhilePainting)->Unit(benchmark::kMicrosecond);

}  // namespace
