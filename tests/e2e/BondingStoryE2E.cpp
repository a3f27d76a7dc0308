// The chapter's story played by --autoplay from the first scene, with the matching game's own
// story bot in its place and small tap games in the places of the chapter's other games.
#include "games/Autoplay.h"
#include "games/Bonding/Controller.h"
#include "tests/game/NavigationFixture.h"

namespace {

class BondingInTheStory : public test::Navigation {};

TEST_F(BondingInTheStory, TheStoryBotPlaysTheMatchingGameAndTheStoryGoesOn) {
  game::registerBots();
  buildGames({0, 1, 2, 4});  // the matching game is the real one of the build list
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  bool sawTheBoard = false;
  framesUntil([&] {
    if (activeName() == "Bonding")
      if (eng::Object* go = engine->scenes().active()->find("Bonding"))
        if (auto* c = go->get<Bonding::Controller>()) sawTheBoard |= c->gameCont > 0;
    return autoplay.finished();
  }, 60 * 600);
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_TRUE(sawTheBoard) << "boards were matched by the bot";
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1", "FireStation:1", "Topos:1", "Bonding:1", "Tamagochi:1"}));
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_FALSE(eng::log::contains("Bonding bot:")) << "the story bot reports nothing when it wins";
}

}  // namespace
