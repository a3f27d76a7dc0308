// Frame cost of the software renderer at 1334 x 750: 500 sprites, 50 user-interface elements
// and 10 labels, with the rasterised sprites and labels cached after the first frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void buildBusyScene(eng::Scene&, bool rotated) {
  using eng::Object;
  // The constant seed repeats the same layout on every run. With rotation on, each sprite draws
  // one number more, so the two variants agree on the place and size of sprite 0 only and scatter
  // the rest differently.
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> x(-6.5f, 6.5f), y(-3.6f, 3.6f), s(0.4f, 0.8f), angle(0, 360);
  Object::create("Camera").add<eng::Camera>().background = eng::Color::rgb(0xA9D1FF);
  const char* arts[] = {"showcase/star", "showcase/ball", "showcase/box"};
  for (int i = 0; i < 500; ++i) {
    Object& o = Object::create("Sprite" + std::to_string(i));
    o.transform().setPosition(eng::Vec2{x(rng), y(rng)});
    o.transform().setLocalScale(s(rng));
    if (rotated) o.transform().setLocalRotation(angle(rng));
    auto& sr = o.add<eng::SpriteRenderer>(arts[i % 3]);
    // Consecutive sprites fall in different sorting orders, 0 to 6, with 71 or 72 sprites in each.
    // As 3 and 7 share no factor, every order holds all three pictures.
    sr.sortingOrder = i % 7;
  }
  Object& canvas = Object::create("Canvas");
  canvas.add<eng::Canvas>();
  for (int i = 0; i < 50; ++i) {
    Object& o = Object::create("Ui" + std::to_string(i), &canvas);
    // Ten columns by five rows, anchored at the cell centres as fractions of the canvas; i / 10 is
    // an integer division. Element 23 is column 3, row 2, so it sits at (0.35, 0.5).
    eng::RectTransform::of(o).place({(i % 10 + 0.5f) / 10.f, (i / 10 + 0.5f) / 5.f}, {110, 70}, {});
    // Odd elements are buttons and even ones partly filled panels, 25 of each, so both ways of
    // drawing an image are in the frame.
    if (i % 2) {
      o.add<eng::Image>("showcase/button");
      o.add<eng::Button>();
    } else {
      auto& img = o.add<eng::Image>("showcase/panel");
      img.type = eng::ImageType::Filled;
      img.fillAmount = 0.7f;
    }
  }
  // Accented Latin, Cyrillic and Hangul together, so the labels need glyphs from several scripts.
  // Each string is used twice.
  const char* texts[] = {"PORTUGUÊS", "Pусский", "한국어", "¡Muy Bien!", "Quorvalen"};
  for (int i = 0; i < 10; ++i) {
    Object& o = Object::create("Text" + std::to_string(i), &canvas);
    eng::RectTransform::of(o).place({0.5f, (i + 0.5f) / 10.f}, {600, 60}, {});
    o.add<eng::Text>(texts[i % 5]).fontSize = 40;
  }
}

void renderFrame(benchmark::State& state, bool rotated) {
  eng::Engine engine(std::make_unique<eng::HeadlessPlatform>());
  const int index = engine.scenes().buildList().add("Busy", [rotated](eng::Scene& s) { buildBusyScene(s, rotated); });
  engine.scenes().loadNow(index);
  engine.step();
  auto& renderer = engine.service<eng::Renderer>();
  renderer.renderNow();  // the first frames rasterise and lay out
  renderer.renderNow();
  // Read after the warm-up frames, so the counter below covers the timed loop alone. Zero means
  // the cached textures were enough; more means the timing includes making new ones.
  const auto made = renderer.texturesMade();
  for (auto _ : state) {
    // The engine is not stepped here, so the scene stays still and the time is the renderer's
    // alone.
    renderer.renderNow();
    benchmark::ClobberMemory();
  }
  state.counters["texturesMadeInLoop"] = static_cast<double>(renderer.texturesMade() - made);
}

void BM_RenderFrame500Sprites50Ui10Texts(benchmark::State& state) { renderFrame(state, false); }
void BM_RenderFrameRotatedSprites(benchmark::State& state) { renderFrame(state, true); }

}  // namespace

BENCHMARK(BM_RenderFrame500Sprites50Ui10Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameRotatedSprites)->Unit(benchmark::kMillisecond);
