// The battleships duel played whole by its bot, as --autoplay runs it: at one seed the bot plays
// alone, at the other a match (the seed picks the mode), and each time it presses continue.
#include "games/Battleships/Bot.h"
#include "games/BotRun.h"
#include "tests/game/BattleshipsFixture.h"

namespace {

class BattleshipsBot : public test::Battleships, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  BattleshipsBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Battleships";  // the run of one scene: its own bot plays it
  }
};

TEST_P(BattleshipsBot, SinksKeldsBoatsAndGoesBackToTheMenu) {
  engine->random().setSeed(GetParam());
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Battleships::Bot* bot = engine->scenes().active()->find("Bot")->get<::Battleships::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 120)) << "shots " << bot->shots;
  EXPECT_TRUE(c->victory);
  EXPECT_EQ(c->solo, !*bot->playMatch);
  EXPECT_EQ(c->playerHits, c->enemyShipCells);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE(wins.empty());  // recorded only once the player goes on

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 240));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Battleships:1"}));
  for (bool flag : *profile.puzzleLock) EXPECT_FALSE(flag) << "the bonus game opens no picture";
  frames(2);
  EXPECT_EQ(activeName(), "Menu");
}

// Today seed 7 draws a match and 2024 a game alone.
INSTANTIATE_TEST_SUITE_P(Seeds, BattleshipsBot, ::testing::Values(7u, 2024u));

}  // namespace
