// The helicopter flight played whole by its own bot, as --scene Helicopter --autoplay runs it, at
// two seeds: holding and lifting a finger on a simple rule, Heli flies over the windmills with no
// more than a few crashes, catches cards, reaches home, the win is recorded and the jigsaw
// picture opened, and the closing scene of the last chapter goes back to the chapter menu.
#include "games/BotRun.h"
#include "games/Helicopter/Bot.h"
#include "tests/game/HelicopterFixture.h"

namespace {

class FlightBot : public test::Flight, public ::testing::WithParamInterface<unsigned> {
 protected:
  FlightBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Helicopter";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(FlightBot, FliesHomeWithFewCrashesWinsAndGoesBackToTheChapterMenu) {
  Flight::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  const eng::Ref<::Helicopter::Bot> bot = *engine->scenes().active()->find("Bot")->get<::Helicopter::Bot>();
  ASSERT_TRUE(framesUntil([&] { return c->ended(); }, 60 * 150)) << "the helicopter is at " << heliAt().y;
  EXPECT_LE(c->crashes, 3) << "a child's simple rule keeps the helicopter clear of the windmills";
  EXPECT_GE(c->cardsCont, 3) << "and catches cards on the way";
  ASSERT_TRUE(bot);
  EXPECT_GE(bot->presses, 10) << "flown by holding and lifting the finger";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("endColor:5"), 1) << "the closing scene's celebration";
  EXPECT_TRUE((*profile.puzzleLock)[38]) << "the first jigsaw flag of gameID 19";
  EXPECT_FALSE((*profile.puzzleLock)[39]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"Helicopter:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Menu") << "the game's last chapter is over: back to the chapter menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlightBot, ::testing::Values(5u, 17u));

}  // namespace
