// The paint shop played whole by its bot, as --scene PaintShopping --autoplay runs it, at two
// seeds: every list bought, the win recorded with its jigsaw flag, and on to the next game.
#include "games/BotRun.h"
#include "games/ShopList/Bot.h"
#include "tests/game/ShopListFixture.h"

namespace {

class ShopListBot : public test::ShopList, public ::testing::WithParamInterface<unsigned> {
 protected:
  ShopListBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "PaintShopping";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(ShopListBot, BuysEveryListToTheWinAndGoesOn) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::ShopList::Bot* bot = engine->scenes().active()->find("Bot")->get<::ShopList::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 150)) << "lists " << bot->lists;
  EXPECT_EQ(count("starsAt:90"), 4);
  EXPECT_EQ(count("effect:BucketClonk"), bot->bucketsDragged);
  EXPECT_TRUE(calls("narration:WrongLevel").empty()) << "every cart was right";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[20]) << "the first jigsaw flag of gameID 10";
  EXPECT_FALSE((*profile.puzzleLock)[21]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(bot->lists, 4);
  EXPECT_EQ(wins, (std::vector<std::string>{"PaintShopping:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "ColorCreator") << "the chapter's next game";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShopListBot, ::testing::Values(3u, 2024u));

}  // namespace
