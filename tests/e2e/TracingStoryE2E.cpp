// Letter tracing in the story of "Suvi's letter", as --autoplay plays it from the first scene:
// the driver presses play and continue, the game's story bot only traces.
#include "games/Autoplay.h"
#include "games/Tracing/Bot.h"
#include "tests/game/NavigationFixture.h"

namespace {

class TracingStory : public test::Navigation {};

TEST_F(TracingStory, TheStoryOpensOnTheLettersAndGoesOnToTheCrossword) {
  buildGames({6});             // the crossword after it, a game of one tap
  buildList().set(8, "", {});  // and the story stops after that, whatever game comes next
  game::Bots::add("Tracing", [](eng::Object& host) { Tracing::Bot::playInStory(host); });
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  autoplay.chapter = 1;
  framesUntil([&] { return autoplay.finished(); }, 60 * 600);
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_EQ(wins, (std::vector<std::string>{"Tracing:1", "Crosswords:1"}));
  EXPECT_TRUE((*profile.puzzleLock)[10]) << "the letters' first jigsaw picture";
  EXPECT_EQ(activeName(), "Menu");
}

}  // namespace
