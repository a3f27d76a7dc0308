// The game playing itself from the first scene through pointer input and the games' bots.
#include "games/Autoplay.h"
#include "tests/game/NavigationFixture.h"

namespace {

class Autoplay : public test::Navigation {
 protected:
  /// Runs the autoplay from the first scene until it is over (or a long time has passed).
  std::optional<int> play(int limitFrames = 60 * 600) {
    startGame();
    auto& autoplay = engine->service<game::Autoplay>();
    framesUntil([&] { return autoplay.finished(); }, limitFrames);
    return autoplay.result();
  }
};

TEST_F(Autoplay, PlaysChapterZerosStoryToItsClosingSceneAndBackToTheMenu) {
  buildGames({0, 1, 2, 3, 4});
  EXPECT_EQ(play(), std::optional<int>(0));
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1", "FireStation:1", "Topos:1", "Bonding:1", "Tamagochi:1"}));
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_TRUE(eng::log::contains("closing scene is over"));
  EXPECT_EQ(count("standardStars:42"), 1) << "the lobby's play was tapped once";
}

TEST_F(Autoplay, StopsWithSuccessWhereTheStoryReachesASceneNotBuiltYet) {
  buildGames({0});
  buildList().set(2, "", {});  // the game after the maze is not built here, whatever the real list holds
  EXPECT_EQ(play(), std::optional<int>(0));
  EXPECT_EQ(wins, std::vector<std::string>{"Labyrinth:1"});
  EXPECT_TRUE(eng::log::contains("\"FireStation\", which is not built yet"));
}

TEST_F(Autoplay, WithNoGameBuiltTheStoryStopsAtTheFirstScene) {
  buildList().set(1, "", {});  // not even the maze
  EXPECT_EQ(play(), std::optional<int>(0));
  EXPECT_TRUE(eng::log::contains("\"Labyrinth\", which is not built yet"));
  EXPECT_TRUE(wins.empty());
}

TEST_F(Autoplay, AGameWithoutABotIsAFailureNamedInTheLog) {
  buildGames({0});
  game::Bots::clear();
  EXPECT_EQ(play(), std::optional<int>(1));
  EXPECT_TRUE(eng::log::contains("\"Labyrinth\" has no bot"));
}

TEST_F(Autoplay, AStuckSceneEndsTheRunAsAFailure) {
  buildGames({0});
  game::Bots::clear();
  game::Bots::add("Labyrinth", [](eng::Object&) {});  // a bot that never plays
  EXPECT_EQ(play(static_cast<int>((game::Autoplay::kStuckSeconds + 30) * 60)), std::optional<int>(1));
  EXPECT_TRUE(eng::log::contains("\"Labyrinth\" has not moved on"));
}

}  // namespace
