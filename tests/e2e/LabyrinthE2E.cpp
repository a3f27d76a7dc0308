// The maze played whole by its bot, as --autoplay runs it, on a fresh data folder.
#include <filesystem>
#include <unistd.h>

#include "games/BotRun.h"
#include "tests/game/LabyrinthFixture.h"

namespace {

class LabyrinthBot : public test::Labyrinth {
 protected:
  LabyrinthBot() {
    dataDir = std::filesystem::temp_directory_path() / ("qv-lab-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    engine->settings().dataFolder = dataDir.string();
    engine->settings().autoplay = true;
    engine->settings().startScene = "Labyrinth";  // the run of one scene: its own bot plays it
  }
  ~LabyrinthBot() override { std::filesystem::remove_all(dataDir); }
  std::filesystem::path dataDir;
};

TEST_F(LabyrinthBot, PlaysFiveMazesToTheWinAndGoesOn) {
  ::Labyrinth::Controller* c = openMaze(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_TRUE(root().baseTransition->activeSelf());
  ::Labyrinth::Bot* bot = engine->scenes().active()->find("Bot")->get<::Labyrinth::Bot>();
  ASSERT_NE(bot, nullptr);

  // Five mazes dragged through, one after the other, then the pop-up.
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 120)) << "solved " << bot->mazesSolved;
  EXPECT_EQ(bot->mazesSolved, 5);
  EXPECT_EQ(c->conterLab, 5);
  EXPECT_EQ(count("starsAt:25"), 5);
  EXPECT_EQ(count("effect:Siren"), 5);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  frames(30);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 1);
  EXPECT_TRUE((*profile.puzzleLock)[0]);  // the first jigsaw flag of gameID 0
  EXPECT_TRUE(wins.empty());           // recorded only once the player goes on

  // The bot presses continue: the win is recorded and saved, the next game loads.
  auto& autoplay = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return autoplay.result().has_value(); }, 120));
  EXPECT_TRUE(*autoplay.result());
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "FireStation");
  EXPECT_FALSE((*profile.puzzleLock)[1]);

  // A second run of the scene, now won: no transition screen, play at once.
  const int transitions = count("narration:Labyrinth_Transition");
  EXPECT_EQ(transitions, 1);
  engine->settings().autoplay = false;
  ManagerScenes::LoadScene(0);
  frames(2);
  c = controller();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->transitionMode);
  EXPECT_EQ(count("narration:Labyrinth_Transition"), transitions);
  EXPECT_TRUE(c->currLevel);
}

}  // namespace
