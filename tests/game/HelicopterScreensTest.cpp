// The helicopter flight drawn headless as the child sees it: the transition screen in Heli's
// look with her helicopter in the storm, the flight over the town with the bar and the card
// counter, and the end pop-up over Heli's home with the five friends' celebration; a few known
// pixels of each. The PNGs land in screenshots/ under the test's working folder, written
// before the pixels are checked so a failing check can be looked at.
#include <cmath>
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/HelicopterFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

const eng::Color kYellow = eng::Color::rgb(0xF2C230), kStripe = eng::Color::rgb(0xE4572E), kGrass = eng::Color::rgb(0x8FD694),
                 kGold = eng::Color::rgb(0xFFD23F), kStormSky = eng::Color::rgb(0xA9BED3), kClearSky = eng::Color::rgb(0xCDE8FF);

class FlightScreens : public test::Flight {
 protected:
  FlightScreens() {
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
  eng::Color atScreen(eng::Vec2 s) { return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y)); }
  /// A point of the helicopter's drawing (the jigsaw's pixels, y down), in the world, as it is turned now.
  eng::Vec2 onCraft(float px, float py) {
    const float scale = controller()->pose->child(0)->transform().localScale().x;
    const eng::Vec2 local{(px + 63) / 100 * scale, -(py + 200) / 100 * scale};
    const float a = poseRotation() * 3.14159265f / 180;
    return heliAt() + eng::Vec2{local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a)};
  }
};

TEST_F(FlightScreens, TransitionFlightAndThePopUpLookAsDrawn) {
  Flight::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("helicopter_transition.png")));
  EXPECT_TRUE(near(renderer().pixel(120, 60), characterLook(Characters::Heli).main)) << "Heli's yellow band at the bottom";
  eng::Object* flight = root().transitionBackground->child(0)->find("Flight(Clone)");
  ASSERT_NE(flight, nullptr);
  const eng::Rect r = flight->get<eng::RectTransform>()->screenRect();
  auto onTransition = [&](float px, float py) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 600 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onTransition(232, 185), kYellow, 0.1f)) << "the helicopter";
  EXPECT_TRUE(near(onTransition(300, 380), kGrass, 0.1f)) << "the meadow";

  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(framesUntil([c] { return c->flying(); }, 120));
  hold();
  frames(50);
  lift();
  frames(40);
  renderer().renderNow();
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("helicopter_flight.png")));
  EXPECT_TRUE(near(at(onCraft(-3, -180)), kYellow)) << "the helicopter's body";
  EXPECT_TRUE(near(at(onCraft(0, -134)), kStripe)) << "its red-orange stripe";
  EXPECT_TRUE(near(at({0, -3.4f}), kGrass)) << "the meadow";
  EXPECT_TRUE(near(at({-5.5f, 1.6f}), kStormSky, 0.03f)) << "the storm's sky";
  const eng::Rect counter = engine->scenes().active()->find("Helicopter Flight/Hud/Cards")->get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(atScreen({counter.x + counter.w * 0.15f, counter.center().y}), kGold, 0.08f)) << "the card on the counter, beside its star";

  // The finish: the storm clears over Heli's home and the pop-up opens.
  c->StartTrancision();
  ASSERT_TRUE(framesUntil([c] { return c->ended(); }, 60 * 12));
  frames(40);
  renderer().renderNow();
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("helicopter_end.png")));
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(atScreen({panel.center().x, panel.y + 10}), kClearSky, 0.03f)) << "the pop-up's panel covers the sky";
  EXPECT_FALSE(near(renderer().pixel(620, 740), kClearSky, 0.03f)) << "the shade over the cleared sky";
  EXPECT_EQ(eng::Camera::main()->background, kClearSky) << "the storm is over";
}

}  // namespace
