// The paint shop drawn headless as the child sees it: the transition screen in Keld's look with
// the shop and its cart rolling in, play with the shelf, a list, buckets in the cart and the hand
// carrying one, and the end pop-up; a few known pixels of each. The PNGs land in screenshots/
// under the test's working folder.
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/ScreenPixels.h"
#include "tests/game/ShopListFixture.h"

namespace {

namespace L = ::ShopList::layout;

using test::near;
using test::shot;

class ShopListScreens : public test::ShopList {
 protected:
  ShopListScreens() {
    // The real looks, wallet and pop-up; the sounds stay recorded.
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color at(eng::Vec2 world) {
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::Color paint(int p) const { return controller()->paintColors[static_cast<std::size_t>(p)]; }
};

TEST_F(ShopListScreens, TransitionPlayAndThePopUpLookAsDrawn) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(60 * 4);  // grown in, the cart rolled in and the picture holding still
  renderer().renderNow();
  const CharacterLook& keld = characterLook(Characters::Keld);
  EXPECT_TRUE(near(renderer().pixel(120, 60), keld.main)) << "Keld's green band at the bottom";
  eng::Object* intro = root().transitionBackground->child(0)->find("ShopIntro(Clone)");
  ASSERT_NE(intro, nullptr);
  const eng::Rect r = intro->get<eng::RectTransform>()->screenRect();
  auto onIntro = [&](float px, float py) {  // a point of the 560 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 560 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onIntro(50, 130), paint(::ShopList::YELLOW))) << "the yellow bucket, first on the shelf";
  EXPECT_TRUE(near(onIntro(300, 350), eng::Color::rgb(0xF4E6CF))) << "the shop's floor";
  const eng::Rect cart = intro->find("Cart")->get<eng::RectTransform>()->screenRect();
  EXPECT_GT(cart.center().x, r.center().x - 0.2f * r.w) << "the cart has rolled in";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("shoplist_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  // Two buckets in the cart, then the hand carrying the next line's bucket on its way.
  const int p0 = c->lineColour(0);
  buy(p0, c->number(0));
  const std::string next = c->items[static_cast<std::size_t>(c->lineColour(1))];
  ASSERT_TRUE(framesUntil([&] { return c->handBucket->carrying() && c->handBucket->picture->sprite == next; }, 60 * 8));
  frames(50);  // on its way to the cart
  renderer().renderNow();
  for (int p : {::ShopList::YELLOW, ::ShopList::WHITE, ::ShopList::DBLUE})
    EXPECT_TRUE(near(at(bucketAt(p) + eng::Vec2{0.3f, 0}), paint(p))) << "the shelf's bucket of paint " << p;
  EXPECT_TRUE(near(at(c->itemListCart[0]->transform().position().xy() + eng::Vec2{0.15f, 0.3f}), paint(p0)))
      << "the first bucket, in the cart";
  for (int line = 0; line < 3; ++line)
    EXPECT_TRUE(near(at({L::kLineDotsFromX, L::kLineY[static_cast<std::size_t>(line)]}), paint(c->lineColour(line))))
        << "the first dot of line " << line;
  EXPECT_TRUE(near(at({L::kLineNumberX - 0.45f, L::kLineY[0] + 0.1f}), eng::Color::white(), 0.02f)) << "the board by the number";
  EXPECT_TRUE(near(at(L::kCheckAt + eng::Vec2{-0.45f, 0}), eng::Color::rgb(0x3BB273))) << "the green check button";
  EXPECT_TRUE(near(at(L::kUndoAt + eng::Vec2{-0.35f, 0}), eng::Color::rgb(0xF28C28))) << "the orange undo button";
  EXPECT_TRUE(near(at(L::kKeldAt + eng::Vec2{0.1f, 1.2f}), keld.main)) << "Keld's apron";
  ASSERT_TRUE(c->handBucket->carrying());
  EXPECT_TRUE(near(at(c->handBucket->picture->transform().position().xy() + eng::Vec2{-0.2f, 0.1f}), paint(c->lineColour(1)), 0.1f))
      << "the bucket the hand carries";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("shoplist_play.png")));

  c->End(true);
  frames(60);
  renderer().renderNow();
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.y + 10)), eng::Color::rgb(0xEAFBF1), 0.03f))
      << "the pop-up's panel covers the shop";
  EXPECT_FALSE(near(at(bucketAt(::ShopList::YELLOW) + eng::Vec2{0.3f, 0}), paint(::ShopList::YELLOW), 0.03f)) << "the shop dimmed behind it";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("shoplist_end.png")));
}

}  // namespace
