// The paint shop in the story of "Day of maintenance", as --autoplay plays it from the first
// scene: the chapter opens on it, the driver presses play and continue, the game's story bot
// only buys the lists.
#include "games/Autoplay.h"
#include "games/ShopList/Bot.h"
#include "tests/game/NavigationFixture.h"

namespace {

class ShopListStory : public test::Navigation {};

TEST_F(ShopListStory, TheChapterOpensOnThePaintShopAndTheStoryGoesOn) {
  buildList().set(12, "", {});  // the story stops after it, whatever game comes next
  game::Bots::add("PaintShopping", [](eng::Object& host) { ShopList::Bot::playInStory(host); });
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  autoplay.chapter = 2;
  framesUntil([&] { return autoplay.finished(); }, 60 * 600);
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_EQ(wins, (std::vector<std::string>{"PaintShopping:1"}));
  EXPECT_TRUE((*profile.puzzleLock)[20]);
  EXPECT_TRUE(eng::log::contains("after \"PaintShopping\" the story reached \"ColorCreator\", which is not built yet"));
  EXPECT_EQ(activeName(), "Menu");
}

}  // namespace
