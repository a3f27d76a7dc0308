// The racing quiz played whole by its bot, as --scene Racing --autoplay runs it, at two seeds:
// a sum at a time through the pointer, over the finish at the post office, the win recorded and
// the jigsaw picture opened, and on to the chapter's next game.
#include "games/BotRun.h"
#include "games/Racing/Bot.h"
#include "tests/game/RacingFixture.h"

namespace {

class RacingBot : public test::Racing, public ::testing::WithParamInterface<unsigned> {
 protected:
  RacingBot() {
    content = ::Racing::loadTracks();  // every track: the seed picks one
    engine->settings().autoplay = true;
    engine->settings().startScene = "Racing";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(RacingBot, AnswersEverySumCrossesTheFinishAndGoesOn) {
  ::Racing::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Racing::Bot* bot = engine->scenes().active()->find("Bot")->get<::Racing::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 180)) << "the truck is at " << truckX();
  EXPECT_GE(bot->answersTapped, 3);
  EXPECT_EQ(count("effect:DuckError"), 0) << "the bot counted right";
  EXPECT_EQ(count("effect:TruckBoost"), bot->answersTapped);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[16]) << "the first jigsaw flag of gameID 8";
  EXPECT_FALSE((*profile.puzzleLock)[17]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"Racing:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "SleepSheep") << "the next game of the chapter";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RacingBot, ::testing::Values(3u, 4u));

}  // namespace
