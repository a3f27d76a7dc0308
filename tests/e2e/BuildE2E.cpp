// The vehicle builder played whole by its bot, as --scene Build --autoplay runs it, at two
// seeds, on a fresh data folder.
#include "games/BotRun.h"
#include "games/Build/Bot.h"
#include "tests/game/BuildFixture.h"

namespace {

class BuildBot : public test::Build, public ::testing::WithParamInterface<unsigned> {
 protected:
  BuildBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Build";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(BuildBot, BuildsThreeVehiclesToTheWinAndGoesOn) {
  Controller* c = openWorkshop(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Build::Bot* bot = engine->scenes().active()->find("Bot")->get<::Build::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 180)) << "vehicles " << bot->vehicles;
  EXPECT_EQ(bot->vehicles, 3);
  EXPECT_EQ(count("starsAt:100"), 3) << "one finish burst a vehicle";
  EXPECT_EQ(count("effect:DuckError"), 0);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[26]) << "the first jigsaw flag of gameID 13";
  EXPECT_FALSE((*profile.puzzleLock)[27]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, the chapter goes on.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Build:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "TidyUp&Clean");
}

INSTANTIATE_TEST_SUITE_P(Seeds, BuildBot, ::testing::Values(7u, 1234u));

}  // namespace
