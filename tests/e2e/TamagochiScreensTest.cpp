// What the child sees in the car wash, drawn headless: the transition screen with the muddy
// truck, play with the hose on the truck and the glowing button, and the end pop-up. The
// frames are also written as PNG files ("quorvalen-screens" in the temporary folder).
#include <filesystem>

#include "engine/render/Renderer.h"
#include "games/TouchPoint.h"
#include "tests/game/TamagochiFixture.h"

namespace {

class CarWashScreens : public test::CarWash {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
  /// The screen pixel over a world point.
  eng::Color at(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool orange(eng::Color c) { return c.r > 0.8f && c.g > 0.4f && c.g < 0.65f && c.b < 0.3f; }
  static bool mud(eng::Color c) { return c.r > 0.45f && c.r < 0.7f && c.g > 0.3f && c.g < 0.5f && c.b < 0.35f; }
  /// How many pixels of a screen rectangle (origin bottom left) pass a test, every other pixel.
  template <class F> int count(int x0, int y0, int x1, int y1, F&& test) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) n += test(renderer().pixel(x, y));
    return n;
  }
};

TEST_F(CarWashScreens, TransitionPlayAndTheEnd) {
  ::Tamagochi::Controller* c = openWash(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(30);  // the screen has grown in
  shoot("tamagochi_transition");
  // The muddy truck stands in the right half of the transition screen: an orange cab with mud on it.
  EXPECT_GT(count(860, 260, 1070, 440, orange), 2000) << "the cab of the truck in the transition picture";
  EXPECT_GT(count(860, 260, 1070, 440, mud), 40) << "mud on the cab";
  EXPECT_EQ(count(220, 420, 700, 700, orange), 0) << "sky to the left of it";

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  pressTool(*c, Phase::Hose);
  rubFrames(60);
  shoot("tamagochi_play");
  const eng::Vec2 cabLow = screen({-1.9f, -1.6f}), cabHigh = screen({2.5f, 1.5f});
  const int cab = count(static_cast<int>(cabLow.x), static_cast<int>(cabLow.y), static_cast<int>(cabHigh.x), static_cast<int>(cabHigh.y),
                        [](eng::Color p) { return orange(p) || (p.r > 0.75f && p.g > 0.35f && p.g < 0.6f && p.b < 0.25f); });
  EXPECT_GT(cab, 6000) << "the truck's cab fills the middle of the bay";
  const eng::Color glow = at(buttonAt(*c, Phase::Hose) + eng::Vec2{0, 0.66f});
  EXPECT_GT(glow.r, 0.9f);
  EXPECT_GT(glow.g, 0.75f);
  EXPECT_LT(glow.b, 0.4f) << "the yellow glow around the hose's button";
  const eng::Color dim = at(buttonAt(*c, Phase::Rag) + eng::Vec2{0.45f, 0});
  EXPECT_LT(dim.r, 0.8f) << "the rag's button waits, dimmed";
  lift();

  for (int i = 0; i < 6 && !c->gameFinished; ++i) ASSERT_TRUE(washStep(*c));
  frames(30);
  shoot("tamagochi_end");
  const eng::Color panel = renderer().pixel(400, 300);
  EXPECT_GT(panel.r, 0.9f);
  EXPECT_GT(panel.g, 0.85f);
  EXPECT_GT(panel.b, 0.7f) << "the end pop-up's cream panel in the middle";
  const eng::Color next = *game::touchPoint(*c->endPopUp->find("Panel/Continue")) == eng::Vec2{} ? eng::Color{} : [&] {
    const eng::Vec2 p = *game::touchPoint(*c->endPopUp->find("Panel/Continue"));
    return renderer().pixel(static_cast<int>(p.x) + 30, static_cast<int>(p.y));
  }();
  EXPECT_GT(next.g, 0.55f);
  EXPECT_LT(next.r, 0.5f) << "the green continue button";
}

}  // namespace
