// The steady frame of a scene of 2,000 objects of mixed components: logic (the engine's frame)
// plus the walk that finds what to draw (the world through the camera, the user interface),
// without rasterising anything. Objects that draw nothing are added by the argument: the frame
// should cost the same with 0 or 8,000 of them. Also the pointer's hit test and the world
// transform of a deep object.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Object;

/// Turns its object a little every frame: the scene's logic.
struct Spin : eng::Component {
  void update() override { transform().setLocalRotation(transform().localRotation() + 0.5f); }
};
/// Data a game keeps on an object, with no per-frame work.
struct Note : eng::Component {
  int value = 0;
};

/// 2,000 objects: 600 sprites (200 groups of a turning parent and two children), 40 lines,
/// 100 world buttons, 150 static colliders, 300 interface objects (panels, buttons, a faded
/// group) and 400 plain holders; `inert` more objects that draw nothing.
void buildScene(int inert) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-6.5f, 6.5f), y(-3.6f, 3.6f), angle(0, 360);
  int made = 0;
  auto make = [&](std::string name, Object* parent = nullptr) -> Object& {
    ++made;
    return Object::create(std::move(name), parent);
  };
  make("Camera").add<eng::Camera>();
  const char* arts[] = {"showcase/star", "showcase/ball", "showcase/box"};
  for (int i = 0; i < 200; ++i) {
    Object& group = make("Group");
    group.transform().setPosition(eng::Vec2{x(rng), y(rng)});
    group.transform().setLocalRotation(angle(rng));
    group.add<Spin>();
    auto& own = group.add<eng::SpriteRenderer>(arts[i % 3]);
    own.sortingOrder = i % 5;
    for (int k = 0; k < 2; ++k) {
      Object& child = make("Part", &group);
      child.transform().setLocalPosition({0.4f * (k + 1), 0, 0});
      child.transform().setLocalScale(0.5f);
      child.add<eng::SpriteRenderer>(arts[(i + k) % 3]).sortingOrder = (i + k) % 5;
    }
  }
  for (int i = 0; i < 40; ++i) {
    auto& line = make("Line").add<eng::LineRenderer>();
    line.points = {{x(rng), y(rng)}, {x(rng), y(rng)}, {x(rng), y(rng)}};
  }
  for (int i = 0; i < 100; ++i) {
    Object& b = make("WorldButton");
    b.transform().setPosition(eng::Vec2{x(rng), y(rng)});
    b.add<eng::SpriteRenderer>("showcase/button").sortingOrder = 6;
    b.add<eng::BoundsHitTarget>();
  }
  for (int i = 0; i < 150; ++i) {
    Object& w = make("Wall");
    w.transform().setPosition(eng::Vec2{x(rng), y(rng)});
    w.add<eng::BoxCollider2D>();
  }
  Object& canvas = make("Canvas");
  canvas.add<eng::Canvas>();
  for (int p = 0; p < 30; ++p) {
    Object& panel = make("Panel", &canvas);
    eng::RectTransform::of(panel).place({(p % 6 + 0.5f) / 6.f, (p / 6 + 0.5f) / 5.f}, {200, 140}, {});
    panel.add<eng::Image>("showcase/panel");
    if (p % 5 == 0) panel.add<eng::CanvasGroup>().alpha = 0.8f;
    for (int k = 0; k < 9; ++k) {
      Object& item = make("Item", &panel);
      eng::RectTransform::of(item).place({(k % 3 + 0.5f) / 3.f, (k / 3 + 0.5f) / 3.f}, {50, 36}, {});
      item.add<eng::Image>("showcase/button");
      if (k % 2) item.add<eng::Button>();
    }
  }
  while (made < 2000) make("Holder").add<Note>();
  for (int i = 0; i < inert; ++i) {
    Object& o = make("Inert");
    if (i % 2) o.add<Note>();
  }
}

std::unique_ptr<eng::Engine> makeEngine(int inert) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  const int index = engine->scenes().buildList().add("Busy", [inert](eng::Scene&) { buildScene(inert); });
  engine->scenes().loadNow(index);
  engine->service<eng::Renderer>();
  engine->step();
  engine->step();
  return engine;
}

/// What a frame draws, found but not drawn: the world through the main camera and the interface.
void findWhatToDraw(eng::Engine& engine) {
  static eng::WorldView view;
  engine.service<eng::WorldRegistry>().collect(*eng::Camera::main(), view);
  int graphics = 0;
  engine.service<eng::UiSystem>().walk([&](const eng::UiVisit&) { ++graphics; });
  benchmark::DoNotOptimize(graphics);
  benchmark::DoNotOptimize(view.items.size());
}

void BM_SteadyFrame2000Objects(benchmark::State& state) {
  auto engine = makeEngine(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine->step();
    findWhatToDraw(*engine);
  }
}
BENCHMARK(BM_SteadyFrame2000Objects)->Arg(0)->Arg(2000)->Arg(8000)->ArgName("drawNothing")->Unit(benchmark::kMicrosecond);

/// The walk alone, without the frame's logic.
void BM_FindWhatToDraw2000Objects(benchmark::State& state) {
  auto engine = makeEngine(static_cast<int>(state.range(0)));
  for (auto _ : state) findWhatToDraw(*engine);
}
BENCHMARK(BM_FindWhatToDraw2000Objects)->Arg(0)->Arg(8000)->ArgName("drawNothing")->Unit(benchmark::kMicrosecond);

/// One press's hit test: every hit under a point over the interface and over the world.
void BM_HitTest2000Objects(benchmark::State& state) {
  auto engine = makeEngine(static_cast<int>(state.range(0)));
  auto& dispatcher = engine->service<eng::PointerDispatcher>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(dispatcher.hitsAt({111, 75}));
    benchmark::DoNotOptimize(dispatcher.hitsAt({667, 375}));
  }
}
BENCHMARK(BM_HitTest2000Objects)->Arg(0)->Arg(8000)->ArgName("drawNothing")->Unit(benchmark::kMicrosecond);

/// The world position of an object eight levels deep, asked for again and again (a frame asks
/// for the same transforms many times: drawing, hit tests, game code).
void BM_WorldPositionEightDeep(benchmark::State& state) {
  auto engine = makeEngine(0);
  Object* o = &Object::create("Root");
  for (int i = 0; i < 8; ++i) {
    o = &Object::create("Level", o);
    o->transform().setLocalPosition({1, 0, 0});
    o->transform().setLocalRotation(10);
  }
  for (auto _ : state) benchmark::DoNotOptimize(o->transform().position());
}
BENCHMARK(BM_WorldPositionEightDeep);

}  // namespace
