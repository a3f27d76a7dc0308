// The rotation puzzle played whole by its bot, as --scene Rotation --autoplay runs it, at two
// seeds, on a fresh data folder: boards of four pieces, then of nine, through the pointer only.
#include <set>

#include "games/BotRun.h"
#include "games/MatchRotation/Bot.h"
#include "tests/game/RotationFixture.h"

namespace {

class RotationBot : public test::Rotation, public ::testing::WithParamInterface<unsigned> {
 protected:
  RotationBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Rotation";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(RotationBot, SetsEveryPictureUprightOnTwoByTwoAndThreeByThreeAndGoesOn) {
  ::MatchRotation::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::MatchRotation::Bot* bot = engine->scenes().active()->find("Bot")->get<::MatchRotation::Bot>();
  ASSERT_NE(bot, nullptr);

  std::vector<int> shown;
  std::set<int> boardSizes;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (!c->transitionMode && !c->divisions.empty() && (shown.empty() || shown.back() != c->shownPicture)) {
          shown.push_back(c->shownPicture);
          boardSizes.insert(c->cols * c->rows);
        }
        return c->gameFinished;
      },
      60 * 180))
      << "pictures " << bot->pictures;
  EXPECT_EQ(bot->pictures, c->iterations);
  EXPECT_EQ(boardSizes, (std::set<int>{4, 9})) << "boards of 2 x 2 and 3 x 3";
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size()) << "no picture twice";
  EXPECT_EQ(count("stars:150"), c->iterations);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[36]) << "the first jigsaw flag of gameID 18";
  EXPECT_FALSE((*profile.puzzleLock)[37]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, and the game goes on.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Rotation:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Helicopter") << "the chapter's closing game comes next";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RotationBot, ::testing::Values(7u, 1234u));

}  // namespace
