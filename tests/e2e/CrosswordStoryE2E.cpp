// The picture crossword in the story of "Suvi's letter", as --autoplay plays it from the first
// scene: the driver presses play and continue, the game's story bot only traces.
#include "games/Autoplay.h"
#include "games/Crossword/Bot.h"
#include "tests/game/NavigationFixture.h"

namespace {

class CrosswordStory : public test::Navigation {};

TEST_F(CrosswordStory, TheStoryPlaysTheCrosswordAfterTheLettersAndGoesOn) {
  buildGames({5});              // the letters before it, a game of one tap
  buildList().set(8, "", {});  // and the story stops after it, whatever game comes next
  game::Bots::add("Crosswords", [](eng::Object& host) { Crossword::Bot::playInStory(host); });
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  autoplay.chapter = 1;
  framesUntil([&] { return autoplay.finished(); }, 60 * 600);
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_EQ(wins, (std::vector<std::string>{"Tracing:1", "Crosswords:1"}));
  EXPECT_TRUE(eng::log::contains("after \"Crosswords\" the story reached \"Directions\", which is not built yet"));
  EXPECT_EQ(activeName(), "Menu");
}

}  // namespace
