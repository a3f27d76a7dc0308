// The leak repair played whole by its bot, as --scene Topos --autoplay runs it, at two seeds; and
// the story of chapter 0 played by the autoplay through the maze, the fire station and the leak
// repair to the first scene not built.
#include "games/Autoplay.h"
#include "games/BotRun.h"
#include "games/Topos/Bot.h"
#include "tests/game/NavigationFixture.h"
#include "tests/game/ToposFixture.h"

namespace {

class ToposBot : public test::Topos, public ::testing::WithParamInterface<unsigned> {
 protected:
  ToposBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Topos";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam());
  }
};

TEST_P(ToposBot, PlugsEveryLeakLeavesTheDucksAndGoesOn) {
  ::Topos::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::Topos::Bot* bot = engine->scenes().active()->find("Bot")->get<::Topos::Bot>();
  ASSERT_NE(bot, nullptr);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 150)) << "plugged " << c->leakScore;
  EXPECT_EQ(bot->leaksTapped, 10);
  EXPECT_EQ(count("effect:ConcreteSplash"), 10);
  EXPECT_EQ(count("effect:DuckError"), 0) << "the ducks were left alone";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[4]) << "the first jigsaw flag of gameID 2";
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"Topos:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Bonding") << "the next game of the chapter";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToposBot, ::testing::Values(5u, 6u));

class StoryAutoplay : public test::Navigation {};

TEST_F(StoryAutoplay, PlaysTheMazeTheFireStationAndTheLeakRepairThenStopsAtTheFirstSceneNotBuilt) {
  game::registerBots();  // the real games' bots: the maze and the leak repair
  if (!buildList().at(2)) buildGames({1});  // a stand-in while the fire station is not built
  buildList().set(4, "", {});  // whatever comes after the leak repair is not built here
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  framesUntil([&] { return autoplay.finished(); }, 60 * 600);
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1", "FireStation:1", "Topos:1"}));
  EXPECT_TRUE(eng::log::contains("\"Bonding\", which is not built yet"));
  EXPECT_EQ(activeName(), "Menu");
}

}  // namespace
