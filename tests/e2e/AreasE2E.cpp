// The area-painting game played whole by its bot, as --scene Areas --autoplay runs it, at two
// seeds, on a fresh data folder: a first visit, so the hand shows the way and picture 0 comes first.
#include <set>

#include "games/Areas/Bot.h"
#include "games/BotRun.h"
#include "tests/game/AreasFixture.h"

namespace {

class AreasBot : public test::Areas, public ::testing::WithParamInterface<unsigned> {
 protected:
  AreasBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Areas";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(AreasBot, PaintsFivePicturesToTheWinAndGoesOn) {
  ::Areas::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Areas::Bot* bot = engine->scenes().active()->find("Bot")->get<::Areas::Bot>();
  ASSERT_NE(bot, nullptr);

  std::vector<int> shown;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (!c->transitionMode && (shown.empty() || shown.back() != c->templateActive)) shown.push_back(c->templateActive);
        return c->gameFinished;
      },
      60 * 180))
      << "pictures " << bot->pictures;
  EXPECT_EQ(bot->pictures, 5);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0) << "a first visit paints picture 0 first";
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 5u) << "no picture twice";
  EXPECT_EQ(count("stars:80"), 5);
  EXPECT_EQ(count("flash"), 0) << "the bot paints every area right";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[24]) << "the first jigsaw flag of gameID 12";
  EXPECT_FALSE((*profile.puzzleLock)[25]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, the next game of the chapter loads.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Areas:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Build");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AreasBot, ::testing::Values(7u, 1234u));

}  // namespace
