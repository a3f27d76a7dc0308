// The matching game played whole by its bot, as --scene Bonding --autoplay runs it, at two
// seeds, on a fresh data folder.
#include <filesystem>
#include <unistd.h>

#include "games/Bonding/Bot.h"
#include "games/BotRun.h"
#include "tests/game/BondingFixture.h"

namespace {

class BondingBot : public test::Bonding, public ::testing::WithParamInterface<unsigned> {
 protected:
  BondingBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Bonding";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(BondingBot, PlaysFiveBoardsToTheWinAndGoesOn) {
  ::Bonding::Controller* c = openBoard(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Bonding::Bot* bot = engine->scenes().active()->find("Bot")->get<::Bonding::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 120)) << "boards " << bot->boards;
  EXPECT_EQ(bot->boards, 5);
  EXPECT_EQ(bot->connections, 5 * 4);
  EXPECT_EQ(count("starsAt:15"), 5 * 4);
  EXPECT_EQ(count("effect:ShutterRoll"), 2 * 4);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[6]) << "the first jigsaw flag of gameID 3";
  EXPECT_FALSE((*profile.puzzleLock)[7]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, the next game of the chapter loads.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Bonding:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Tamagochi");
}

INSTANTIATE_TEST_SUITE_P(Seeds, BondingBot, ::testing::Values(7u, 1234u));

}  // namespace
