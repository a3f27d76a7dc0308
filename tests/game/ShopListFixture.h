#pragma once
// The real paint shop scene at build index 11 of a headless game with the real first scene, its
// content read from the shipped file (or handed in by a test), a recorder on the star bursts,
// and a finger that drags buckets from the shelf as a child's does.
#include <string>
#include <vector>

#include "components/Hand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "games/ShopList/Controller.h"
#include "games/ShopList/HandBucket.h"
#include "games/ShopList/ListNumber.h"
#include "games/ShopList/PaintFile.h"
#include "games/ShopList/PaintShoppingScene.h"
#include "games/ShopList/ShopLayout.h"
#include "games/ShopList/ShoppingCart.h"
#include "tests/game/GameCoreFixture.h"

namespace test {

class ShopList : public GameCore {
 protected:
  static constexpr int kGameID = 10;

  ShopList() {
    seams::rewards().StarsExplosionAt = [this](int n, eng::Vec3 at, seams::Span, seams::Span, seams::Span) {
      callLog.push_back("starsAt:" + std::to_string(n));
      starsAt.push_back(at);
    };
    buildList().set(kGameID + 1, "PaintShopping", [this](eng::Scene&) { ::ShopList::buildGame(content); });
    engine->service<eng::PointerDispatcher>();
  }

 public:
  using Controller = ::ShopList::Controller;

  /// Starts the game, loads the shop and, when asked, presses play.
  Controller* open(bool play = true) {
    startGame();
    ManagerScenes::LoadScene(kGameID);
    frames(2);
    Controller* c = controller();
    if (!c || !play) return c;
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    frames(1);
    return c;
  }
  Controller* controller() const {
    eng::Scene* s = engine->scenes().active();
    eng::Object* go = s ? s->find("PaintShopping") : nullptr;
    return go ? go->get<Controller>() : nullptr;
  }
  ::ShopList::ShoppingCart& cart() const { return *controller()->cart(); }

  static eng::Vec2 screen(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  /// Where a finger takes a shelf bucket: the middle of its body.
  eng::Vec2 bucketAt(int paint) const {
    const eng::Object* b = controller()->bookshelf->child(static_cast<std::size_t>(paint));
    return b->transform().position().xy() + eng::Vec2{0, ::ShopList::layout::kBucketSize.y * ::ShopList::layout::kBucketMiddle};
  }
  static eng::Vec2 cartAt() { return ::ShopList::layout::kDropCentre; }
  /// A point of the wall above the shelf, far from the cart.
  static eng::Vec2 awayFromCart() { return {-1.f, 2.9f}; }

  /// Presses at a world point and moves the finger to another in steps, still held.
  void pressAndMove(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
    engine->input().press(screen(from));
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine->input().move(screen(eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      frames(1);
    }
  }
  /// A whole drag from a world point to another, resting there a moment and let go.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    pressAndMove(from, to);
    frames(2);
    engine->input().release(screen(to));
    frames(1);
  }
  /// Drags `n` buckets of a paint into the cart.
  void buy(int paint, int n = 1) {
    for (int i = 0; i < n; ++i) drag(bucketAt(paint), cartAt());
  }
  /// Fills the cart as the list says.
  void fillAsListed() {
    const Controller& c = *controller();
    for (int line = 0; line < c.lines(); ++line) buy(c.lineColour(line), c.number(line));
  }
  void tap(eng::Vec2 world) {
    engine->input().press(screen(world));
    frames(1);
    engine->input().release(screen(world));
    frames(1);
  }
  void pressCheck() { tap(::ShopList::layout::kCheckAt); }
  void pressUndo() { tap(::ShopList::layout::kUndoAt); }
  /// A paint not on the list.
  int unlisted() const {
    for (int p = 0; p < ::ShopList::kPaints; ++p)
      if (controller()->shoppingList[static_cast<std::size_t>(p)] == 0 && !controller()->items[static_cast<std::size_t>(p)].empty()) return p;
    return -1;
  }
  /// The pictures shown in the cart's places, in order, up to the first empty one.
  std::vector<std::string> cartPictures() const {
    std::vector<std::string> out;
    for (const auto& slot : controller()->itemListCart)
      if (!slot->sprite.empty()) out.push_back(slot->sprite);
    return out;
  }
  std::string keldPlays() const { return controller()->keldAnim->state().current(0); }

  ::ShopList::PaintFile content = ::ShopList::loadPaints();
  std::vector<eng::Vec3> starsAt;
};

}  // namespace test
