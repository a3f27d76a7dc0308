// The firefighter drawn headless as the child sees it: the transition screen in Brax's look with
// the burning house, play with fires, the cat and the nest, the water on a fire and Brax, and the
// end pop-up; a few known pixels of each, and every spot of every street on its window, tree or
// car. The PNGs land in screenshots/ under the test's working folder.
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/FireManFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

class FireManScreens : public test::FireMan {
 protected:
  FireManScreens() {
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
  eng::Vec2 foot(std::size_t i) { return spot(i).transform().position().xy(); }
};

const eng::Color kFlame = eng::Color::rgb(0xFF8A3D), kFlameHeart = eng::Color::rgb(0xFFD23F), kCat = eng::Color::rgb(0xF28C28),
                 kWater = eng::Color::rgb(0x4FA3F7), kHose = eng::Color::rgb(0xF25C54);

TEST_F(FireManScreens, TransitionPlayAndThePopUpLookAsDrawn) {
  content.streets.resize(1);  // the storm street
  ::FireMan::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  const CharacterLook& brax = characterLook(Characters::Brax);
  EXPECT_TRUE(near(renderer().pixel(120, 60), brax.main)) << "Brax's orange band at the bottom";
  eng::Object* fires = root().transitionBackground->child(0)->find("Fires(Clone)");
  ASSERT_NE(fires, nullptr);
  const eng::Rect r = fires->get<eng::RectTransform>()->screenRect();
  auto onTransition = [&](float px, float py) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 600 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onTransition(345, 232), kFlameHeart)) << "the fire at the window";
  EXPECT_TRUE(near(onTransition(200, 344), kCat)) << "the cat safe at its window";
  EXPECT_TRUE(near(onTransition(300, 378), eng::Color::rgb(0x7D8B99))) << "the road";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("fireman_transition.png")));

  content.tuning.maxSpawnTime = 30;
  ASSERT_TRUE(pressPlayAndWait(*c));
  c->topoSpawn = 1e9f;  // the test opens the spots itself
  spot(0).SetAsLeak();
  spot(1).SetAsLeak();
  spot(3).SetAsFakeLeak();  // the nest in the tree
  spot(6).SetAsFakeLeak();  // a cat on a sill of the block
  frames(100);  // popped up; the hand presses below the first fire and drags up onto it
  renderer().renderNow();
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(near(at(c->hand->transform().position().xy() + eng::Vec2{0.25f, -0.5f}), eng::Color::rgb(0xFFD9B8), 0.1f))
      << "the hand below its fingertip";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("fireman_hand.png")));
  pressOn(1);
  frames(20);
  renderer().renderNow();
  EXPECT_TRUE(near(at(foot(0) + eng::Vec2{0, 0.3f}), kFlameHeart, 0.1f) || near(at(foot(0) + eng::Vec2{0, 0.3f}), kFlame, 0.1f))
      << "the fire burning at its window";
  EXPECT_TRUE(near(at(foot(6) + eng::Vec2{0, 0.3f}), kCat, 0.1f)) << "the cat on its sill";
  EXPECT_TRUE(near(at(foot(3) + eng::Vec2{0.18f, 0.45f}), eng::Color::rgb(0xFFD23F), 0.1f)) << "a chick in its nest in the tree";
  EXPECT_TRUE(near(at(c->hose->transform().position().xy() - eng::Vec2{0, 0.5f}), kWater, 0.12f)) << "the jet up to the finger";
  EXPECT_TRUE(near(at({-5.3f, -3.2f}), brax.main, 0.1f)) << "Brax's vest";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("fireman_play.png")));

  c->End(true);
  frames(60);
  renderer().renderNow();
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.y + 10)), eng::Color::rgb(0xC9D6E2), 0.03f))
      << "the pop-up's panel covers the street";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("fireman_end.png")));
  letGo();
}

}  // namespace

TEST_F(FireManScreens, EverySpotOfEveryStreetStandsOnASillTheTreeOrTheCar) {
  const ::FireMan::StreetFile shipped = content;
  ASSERT_GE(shipped.streets.size(), 2u);
  startGame();
  for (const ::FireMan::Street& street : shipped.streets) {
    SCOPED_TRACE(street.name);
    content.streets = {street};
    ManagerScenes::LoadScene(17);
    frames(2);
    ::FireMan::Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    frames(30);  // before the first spawn: the bare street
    renderer().renderNow();
    for (const ::FireMan::StreetSpot& s : street.spots) {
      const eng::Color under = at(s.at + eng::Vec2{-0.25f, -0.06f});
      EXPECT_TRUE(near(under, eng::Color::white()) || near(under, eng::Color::rgb(0x3BB273)))
          << "the spot " << s.at.x << " " << s.at.y << " stands on a window's sill, in the tree or on the car";
    }
    EXPECT_TRUE(eng::saveScreenshot(*engine, shot("fireman_street_" + street.name + ".png")));
    win(17);  // the next load goes straight to play
  }
}
