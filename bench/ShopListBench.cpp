// One frame of the paint shop while a bucket is dragged over the cart: pointer, game logic and
// physics, no drawing. The cart holds all but one of its places, the hand shows its drag, Keld
// breathes; every 30 frames a bucket lands and is taken out again, so the cart's trigger, the
// counts and the places are all at work.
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
#include "games/ShopList/Controller.h"
#include "games/ShopList/ShopLayout.h"
#include "games/ShopList/ShoppingCart.h"

namespace {

ShopList::Controller* playing(eng::Engine& engine) {
  engine.start();
  engine.step();
  ManagerScenes::LoadScene(10);
  for (int i = 0; i < 3; ++i) engine.step();
  eng::Object* go = engine.scenes().active()->find("PaintShopping");
  auto* c = go ? go->get<ShopList::Controller>() : nullptr;
  if (!c) return nullptr;
  if (Main* m = Main::Instance()) m->transitionButton->get<TransitionPlayButton>()->OnClick();
  for (int i = 0; i < 20; ++i) engine.step();
  return c;
}

void BM_ShopListFrameWhileDragging(benchmark::State& state) {
  eng::log::setEchoLevel(eng::log::Level::Error);
  auto engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
  game::registerScenes(engine->scenes().buildList());
  engine->scenes().buildList().add("Desplegable", [](eng::Scene&) {});
  engine->service<eng::PointerDispatcher>();
  ShopList::Controller* c = playing(*engine);
  if (!c) {
    state.SkipWithError("no paint shop scene");
    return;
  }
  namespace L = ShopList::layout;
  eng::Camera* cam = eng::Camera::main();
  const int paint = c->lineColour(0);
  const eng::Vec2 shelf = cam->worldToScreen(c->bookshelf->child(static_cast<std::size_t>(paint))->transform().position().xy() +
                                             eng::Vec2{0, L::kBucketSize.y * L::kBucketMiddle});
  const eng::Vec2 cart = cam->worldToScreen(L::kDropCentre);
  // The cart all but full: the next bucket takes its last place.
  auto fill = [&] {
    while (c->bucketsInCart() < static_cast<int>(c->itemListCart.size()) - 1) {
      engine->input().press(shelf);
      engine->step();
      engine->input().move(cart);
      engine->input().release(cart);
      engine->step();
    }
  };
  fill();
  int frame = 0, landed = 0;
  for (auto _ : state) {
    const int phase = frame++ % 30;
    if (phase == 0) engine->input().press(shelf);
    else if (phase < 20) engine->input().move(eng::Vec2::lerp(shelf, cart, static_cast<float>(phase) / 19.f));
    else if (phase == 20) engine->input().release(cart);
    engine->step();
    if (phase == 21) {
      landed += c->bucketsInCart() == static_cast<int>(c->itemListCart.size());
      c->DeleteLastItemOnCart();
    }
  }
  state.counters["landed"] = landed;  // the drags did reach the cart
  eng::log::clear();
}
BENCHMARK(BM_ShopListFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
