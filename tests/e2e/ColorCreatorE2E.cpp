// The colour-mixing game played whole by its bot, as --scene ColorCreator --autoplay runs it, at
// two seeds, on a fresh data folder.
#include "games/BotRun.h"
#include "games/ColorCreator/Bot.h"
#include "tests/game/ColorCreatorFixture.h"

namespace {

class ColorCreatorBot : public test::ColorCreator, public ::testing::WithParamInterface<unsigned> {
 protected:
  ColorCreatorBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "ColorCreator";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(ColorCreatorBot, MixesFiveColoursToTheWinAndGoesOn) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::ColorCreator::Bot* bot = engine->scenes().active()->find("Bot")->get<::ColorCreator::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 120)) << "mixes " << bot->mixes;
  EXPECT_EQ(bot->pours, 2 * 5);
  EXPECT_EQ(count("starsAt:60"), 5);
  EXPECT_EQ(count("effect:PaintPour"), 2 * 5);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[22]) << "the first jigsaw flag of gameID 11";
  EXPECT_FALSE((*profile.puzzleLock)[23]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, the next game of the chapter loads.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(bot->mixes, 5);
  EXPECT_EQ(wins, (std::vector<std::string>{"ColorCreator:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Areas");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColorCreatorBot, ::testing::Values(7u, 1234u));

}  // namespace
