// The arrows game played whole by its bot, as --autoplay runs it, on a fresh data folder: the
// win recorded, the jigsaw flag set, the next game of the story loading. And what the child
// sees on its three screens, drawn headless (also written to the temporary folder,
// "quorvalen-screens", for a person to look at).
#include <filesystem>

#include "engine/render/Renderer.h"
#include "games/BotRun.h"
#include "games/Directions/Bot.h"
#include "tests/game/DirectionsFixture.h"

namespace {

class DirectionsBot : public test::Directions, public ::testing::WithParamInterface<unsigned> {
 protected:
  DirectionsBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Directions";  // the run of one scene: its own bot plays it
    engine->settings().seed = GetParam();
    engine->random().setSeed(GetParam());
  }
};

TEST_P(DirectionsBot, DeliversFiveLettersWinsAndGoesOn) {
  ::Directions::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 150));
  EXPECT_EQ(c->contLevels, 5);
  EXPECT_EQ(count("starsAt:100"), 5);
  EXPECT_EQ(count("effect:TruckHorn"), 5);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[14]);  // the first jigsaw flag of gameID 7
  EXPECT_TRUE(wins.empty());               // recorded once the player goes on
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Directions:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Racing");
}

INSTANTIATE_TEST_SUITE_P(Seeds, DirectionsBot, ::testing::Values(3u, 8u));

class DirectionsScreens : public test::Directions {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
  /// A pixel of the frame by its place from the top left, as in the picture file.
  eng::Color at(int x, int yFromTop) { return renderer().pixel(x, 749 - yFromTop); }
  /// The colour drawn at a world point.
  eng::Color atWorld(eng::Vec2 world) {
    const eng::Vec2 p = eng::Camera::main()->worldToScreen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(DirectionsScreens, TransitionPlayAndThePopUpShowWhatTheChildNeeds) {
  ::Directions::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  frames(20);
  shoot("directions_transition");
  // Brax's orange cab on the transition's truck, driving in from the right.
  const eng::Color cab = at(990, 460);
  EXPECT_GT(cab.r, 0.85f);
  EXPECT_LT(cab.b, 0.35f) << "the orange truck on the transition screen";

  ASSERT_TRUE(pressPlayAndWait(*c));
  tapArrows({::Directions::ArrowType::RightArrow, ::Directions::ArrowType::RightArrow});
  renderer().renderNow();
  shoot("directions_play");
  const eng::Color go = at(1125, 680);  // the go button, below its white triangle
  EXPECT_LT(go.r, 0.45f);
  EXPECT_GT(go.g, 0.6f) << "the green go button";
  const eng::Color slot = at(238, 650);  // the first slot holds an orange arrow
  EXPECT_GT(slot.r, 0.85f);
  EXPECT_LT(slot.b, 0.35f) << "an orange arrow in the first slot";
  const eng::Color road = atWorld(cellCentre(*c, 13) + eng::Vec2{0.3f, 0.3f});
  EXPECT_NEAR(road.r, 0xB7 / 255.f, 0.05f) << "a grey road tile beside the truck";

  c->End(true);
  frames(30);
  renderer().renderNow();
  shoot("directions_end");
  const eng::Color panel = at(400, 300);
  EXPECT_GT(panel.r, 0.95f);
  EXPECT_GT(panel.b, 0.8f) << "the pop-up's cream panel";
  EXPECT_LT(at(20, 375).r, 0.7f) << "the town shaded behind it";
  const eng::Color next = at(790, 600);
  EXPECT_LT(next.r, 0.45f);
  EXPECT_GT(next.g, 0.6f) << "the green continue button";
}

}  // namespace
