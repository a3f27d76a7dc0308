// What the child sees of letter tracing, drawn headless: the transition screen, a letter half
// traced, the end pop-up. The frames are also written as PNG files (into the temporary folder,
// "quorvalen-screens/tracing_*.png") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "tests/game/TracingFixture.h"

namespace {

class TracingScreens : public test::Tracing {
 protected:
  TracingScreens() { seams::endPopUp() = {}; }  // the real pop-up, dressed in Suvi's colours
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("tracing_" + name + ".png")).string())) << name;
  }
  /// The pixel under a world point.
  eng::Color worldPixel(eng::Vec2 world) {
    const eng::Vec2 s = screen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static void expectNear(eng::Color seen, std::uint32_t rgb, const char* what) {
    const eng::Color want = eng::Color::rgb(rgb);
    EXPECT_NEAR(seen.r, want.r, 0.08f) << what;
    EXPECT_NEAR(seen.g, want.g, 0.08f) << what;
    EXPECT_NEAR(seen.b, want.b, 0.08f) << what;
  }
};

TEST_F(TracingScreens, TheTransitionShowsSuvisLetterInHerColours) {
  ::Tracing::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  frames(130);  // the picture has grown in, the play button with it
  shoot("transition");
  expectNear(renderer().pixel(300, 60), 0x8E5CD9, "the ground of the transition in Suvi's purple");
  expectNear(renderer().pixel(600, 750 - 450), 0xFFFFFF, "the envelope of Suvi's letter");
  expectNear(renderer().pixel(667, 750 - 412), 0xF25C54, "its red heart seal");
}

TEST_F(TracingScreens, PlayShowsTheLaneThePaintAndTheNextPointerOnTheBoard) {
  ::Tracing::Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Vec2 start = at(c->pointers[0]);
  press(start);
  dragTo(at(c->pointers[1]) + eng::Vec2{0, -0.4f});
  c->hand->setActive(false);  // it traces on its own; out of the way of the pixels looked at
  frames(1);
  shoot("play");
  expectNear(worldPixel(start + eng::Vec2{0, -0.6f}), 0x8E5CD9, "the paint along the stroke");
  expectNear(worldPixel(at(c->pointers[3]) + eng::Vec2{0.35f, 0}), 0xEDE4FB, "the lane still to trace");
  expectNear(worldPixel(at(c->pointers[2]) + eng::Vec2{0.25f, 0}), 0x8E5CD9, "the next pointer's purple button, beside its arrow");
  expectNear(worldPixel(at(c->pointers[2]) + eng::Vec2{0, -0.1f}), 0xFFFFFF, "its white arrow");
  expectNear(worldPixel(start + eng::Vec2{1.6f, -1}), 0xFFFFFF, "the board beside the letter");
  expectNear(worldPixel({-6.3f, 0}), 0xF7F2FF, "Suvi's writing paper behind");
}

TEST_F(TracingScreens, TheEndPopUpStandsOverTheFinishedBoard) {
  iterations = 1;
  ::Tracing::Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  traceLetter(*c);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 120));
  frames(60);
  shoot("end");
  expectNear(renderer().pixel(420, 420), 0xFFF8E7, "the pop-up's panel");
  expectNear(renderer().pixel(817, 750 - 600), 0x3BB273, "its green continue button");
  const eng::Color dimmed = renderer().pixel(1250, 750 - 100);
  EXPECT_LT(dimmed.r, 0.75f) << "the finished game lies dimmed behind it";
}

}  // namespace
