// The firefighter played whole by its bot, as --scene FireMan --autoplay runs it, at two seeds.
#include "games/BotRun.h"
#include "games/FireMan/Bot.h"
#include "tests/game/FireManFixture.h"

namespace {

// Plays one whole game per seed: the constructor sets up autoplay, the test opens the scene on its
// transition screen and then only advances frames while the bot plays. Results are checked twice,
// when the game finishes and after the bot run reports.
class FireManBot : public test::FireMan, public ::testing::WithParamInterface<unsigned> {
 protected:
  FireManBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "FireMan";  // the run of one scene: its own bot plays it
    // Seeded before the test body opens the scene, so random draws made while it loads follow the
    // seed too.
    engine->random().setSeed(GetParam());
  }
};

TEST_P(FireManBot, PutsOutEveryFireLeavesTheCatsDryAndGoesOn) {
  ::FireMan::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::FireMan::Bot* bot = engine->scenes().active()->find("Bot")->get<::FireMan::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 150)) << "put out " << c->firemanScore;
  EXPECT_EQ(c->firemanScore, 8);
  EXPECT_EQ(count("effect:FireHiss"), 8);
  EXPECT_EQ(count("effect:DuckError"), 0) << "the cats and the nest stayed dry";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  // Each game has two flags from 2 * gameID, here 34 and 35; one win sets only the first.
  EXPECT_TRUE((*profile.puzzleLock)[34]) << "the first jigsaw flag of gameID 17";
  EXPECT_FALSE((*profile.puzzleLock)[35]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  // A timeout must end the test here, because the optional result is dereferenced next.
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"FireMan:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Rotation") << "the next game of the chapter";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FireManBot, ::testing::Values(5u, 2027u));

}  // namespace
