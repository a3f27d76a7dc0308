// The picture crossword played whole by its bot, as --autoplay runs it, at two seeds.
#include <filesystem>
#include <unistd.h>

#include "games/BotRun.h"
#include "games/Crossword/Bot.h"
#include "tests/game/CrosswordFixture.h"

namespace {

class CrosswordBot : public test::Crossword, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  CrosswordBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Crosswords";  // the run of one scene: its own bot plays it
  }
};

TEST_P(CrosswordBot, TracesSixWordsToTheWinAndGoesOn) {
  engine->random().setSeed(GetParam());
  ::Crossword::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_TRUE(root().baseTransition->activeSelf());
  ::Crossword::Bot* bot = engine->scenes().active()->find("Bot")->get<::Crossword::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 120)) << "found " << bot->wordsFound;
  EXPECT_EQ(bot->wordsFound, 6);
  EXPECT_EQ(c->correctAnswers, 6);
  EXPECT_EQ(count("starsAt:42"), 6);
  EXPECT_EQ(count("flash"), 0);  // the bot never traced a wrong line
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[12]);  // the first jigsaw flag of gameID 6
  EXPECT_FALSE((*profile.puzzleLock)[13]);
  EXPECT_TRUE(wins.empty());  // recorded only once the player goes on

  // The bot presses continue: the win is recorded and saved, the next game of the story loads.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 120));
  EXPECT_TRUE(*run.result());
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(wins, (std::vector<std::string>{"Crosswords:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Directions");
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrosswordBot, ::testing::Values(7u, 2024u));

}  // namespace
