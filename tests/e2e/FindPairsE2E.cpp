// The memory cards played whole by their bot, as --scene Memory --autoplay runs them, at two
// seeds, on a fresh data folder; the two seeds deal different tables.
#include "games/BotRun.h"
#include "games/FindPairs/Bot.h"
#include "tests/game/FindPairsFixture.h"

namespace {

class FindPairsBot : public test::FindPairs, public ::testing::WithParamInterface<unsigned> {
 protected:
  FindPairsBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Memory";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(FindPairsBot, FindsEveryPairOfTheThreeTablesWinsAndGoesOn) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::FindPairs::Bot* bot = engine->scenes().active()->find("Bot")->get<::FindPairs::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 180)) << "pairs " << bot->pairs;
  EXPECT_EQ(bot->pairs, 2 + 4 + 6);
  EXPECT_EQ(bot->wrongPairs, 1);
  EXPECT_EQ(count("starsAt:" + std::to_string(Controller::kLevelStars)), 3);
  EXPECT_EQ(count("effect:Siren"), 3);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[30]) << "the first jigsaw flag of gameID 15";
  EXPECT_FALSE((*profile.puzzleLock)[31]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  // The bot presses continue: the win is recorded and saved, the next game of the chapter loads.
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Memory:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "BattleshipsWorld");
}

INSTANTIATE_TEST_SUITE_P(Seeds, FindPairsBot, ::testing::Values(5u, 2024u));

class FindPairsDeals : public test::FindPairs {
 protected:
  /// The pictures of the first table, place by place, for a seed.
  std::vector<std::string> firstTable(unsigned seed) {
    engine->random().setSeed(seed);
    Controller* c = openGame();
    std::vector<std::string> out;
    if (!c) return out;
    for (int p : dealt()) out.push_back(card(p).picture());
    return out;
  }
};

TEST_F(FindPairsDeals, TwoSeedsDealDifferentTables) {
  const std::vector<std::string> a = firstTable(5);
  ASSERT_EQ(a.size(), 4u);
  ManagerScenes::LoadScene(15);  // a second play, as the pop-up's replay does
  frames(2);
  engine->random().setSeed(2024);
  Controller* c = controller();
  ASSERT_NE(c, nullptr);
  if (c->transitionMode) {
    ASSERT_TRUE(pressPlayAndWait(*c));
  }
  frames(2);
  std::vector<std::string> b;
  for (int p : dealt()) b.push_back(card(p).picture());
  EXPECT_NE(a, b);
}

}  // namespace
