// The coordinates grid played whole by its bot, as --autoplay runs it, at two seeds.
#include "games/BattleshipsWorld/Bot.h"
#include "games/BotRun.h"
#include "tests/game/BattleshipsWorldFixture.h"

namespace {

class BattleshipsWorldBot : public test::BattleshipsWorld, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  BattleshipsWorldBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "BattleshipsWorld";  // the run of one scene: its own bot plays it
  }
};

TEST_P(BattleshipsWorldBot, FindsTheWholeTownAndGoesOn) {
  engine->random().setSeed(GetParam());
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  auto* bot = engine->scenes().active()->find("Bot")->get<::BattleshipsWorld::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 60)) << "taps " << bot->taps;
  EXPECT_EQ(bot->taps, 8);
  EXPECT_EQ(count("effect:ScorePoints"), 8);
  EXPECT_EQ(count("flash"), 0);  // the bot never tapped a wrong cell
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[32]);  // the first jigsaw flag of gameID 16
  EXPECT_FALSE((*profile.puzzleLock)[33]);
  EXPECT_TRUE(wins.empty());  // recorded only once the player goes on

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"BattleshipsWorld:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "FireMan") << "the story goes on to the firefighter";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleshipsWorldBot, ::testing::Values(7u, 2024u));

}  // namespace
