// The folder new games start from plays as a game: its bot taps the star to the win.
#include "engine/input/PointerDispatcher.h"
#include "games/BotRun.h"
#include "games/_template/Bot.h"
#include "games/_template/Controller.h"
#include "games/_template/TemplateScene.h"
#include "tests/game/GameCoreFixture.h"

namespace {

using TemplateGame = test::GameCore;

TEST_F(TemplateGame, ItsBotTapsTheStarToTheWinThroughThePointer) {
  buildList().set(1, "Labyrinth", GameTemplate::buildScene);
  engine->settings().autoplay = true;
  engine->settings().startScene = "Labyrinth";  // the run of one scene: its own bot plays it
  engine->service<eng::PointerDispatcher>();
  startGame();
  ManagerScenes::LoadScene(0);
  auto& autoplay = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return autoplay.result().has_value(); }, 60 * 20));
  EXPECT_TRUE(*autoplay.result());
  EXPECT_EQ(autoplay.player(), "Template bot");
  EXPECT_EQ(count("effect:ScorePoints"), 3);  // iterations 2: stages 0, 1 and 2
  EXPECT_TRUE((*profile.puzzleLock)[0]);
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1"}));
}

}  // namespace
