// The memory cards' guards against content that the game's rules cannot play: a table too small
// for the layout swaps, no card picture, a level that cannot be dealt whole, an aspect-ratio
// range with no width. Each is refused or played round with a log line; the game goes on.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/FindPairsFixture.h"

namespace {

class FindPairsMends : public test::FindPairs {};

TEST_F(FindPairsMends, ATableOfFewerThanThirteenPlacesSkipsTheLayoutSwaps) {
  content.places.resize(8);
  content.levels = {4, 8, 6};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::vector<std::size_t> dealtSizes{dealt().size()};
  findAllPairs();
  ASSERT_TRUE(waitForTheDeal(1));
  dealtSizes.push_back(dealt().size());
  findAllPairs();
  ASSERT_TRUE(waitForTheDeal(2));
  dealtSizes.push_back(dealt().size());
  findAllPairs();
  ASSERT_TRUE(framesUntil([c] { return c->gameFinished; }, 90));
  EXPECT_EQ(dealtSizes, (std::vector<std::size_t>{4, 8, 6}));
  EXPECT_EQ(eng::log::count("the layout swap of places 1 and 9 for level 2 is skipped"), 1);
  EXPECT_EQ(eng::log::count("the layout swap of places 1 and 13 for level 3 is skipped"), 1);
}

TEST_F(FindPairsMends, NoCardPictureRefusesTheSceneInsteadOfDividingByZero) {
  eng::log::clear();
  EXPECT_TRUE(::FindPairs::parsePictures("# only a comment\n", "pictures.txt").empty());
  EXPECT_TRUE(eng::log::contains("'pictures.txt': no card picture"));

  content.pictures.clear();
  startGame();
  ManagerScenes::LoadScene(15);
  frames(3);
  EXPECT_EQ(activeName(), "Memory");
  EXPECT_EQ(controller(), nullptr);
  EXPECT_EQ(eng::log::count("Memory: the scene is refused"), 1);
}

TEST_F(FindPairsMends, ADealWithNoPictureLeavesTheTableEmpty) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  c->images.clear();  // as if the pictures were lost after the scene was built
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  EXPECT_TRUE(dealt().empty());
  EXPECT_EQ(eng::log::count("Memory: no card picture; there is nothing to deal"), 1);
  c->CreateCards(4);
  EXPECT_TRUE(dealt().empty());
  EXPECT_EQ(eng::log::count("Memory: there is no card picture to deal"), 1);
}

TEST_F(FindPairsMends, AnOddOrOversizedLevelIsDealtAsManyWholePairsAsTheTableHolds) {
  eng::log::clear();
  std::string table;
  for (const eng::Vec2 p : content.places) table += fmt::format("place {} {}\n", p.x, p.y);
  table += "levels 3 4 20\n";
  const ::FindPairs::Content parsed = ::FindPairs::parseTable(table, "table.txt");
  EXPECT_EQ(parsed.levels, std::vector<int>{4});
  EXPECT_TRUE(eng::log::contains("'table.txt' line 14: levels entry 1: 3 cards make no whole pairs"));
  EXPECT_TRUE(eng::log::contains("'table.txt' line 14: levels entry 3: 20 cards but the table has 13 places"));

  // Levels given to the controller as they stand are dealt as far as whole pairs go.
  content.levels = {5, 8, 30};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(dealt().size(), 4u);
  findAllPairs();
  ASSERT_TRUE(waitForTheDeal(1));
  findAllPairs();
  ASSERT_TRUE(waitForTheDeal(2));
  EXPECT_EQ(dealt().size(), 12u);
  EXPECT_EQ(eng::log::count("level 1 asks for 5 cards, which make no whole pairs; it is dealt 4"), 1);
  EXPECT_EQ(eng::log::count("level 3 asks for 30 cards but the table has 13 places; it is dealt 12"), 1);
  findAllPairs();
  ASSERT_TRUE(framesUntil([c] { return c->gameFinished; }, 90));
}

TEST_F(FindPairsMends, AnEmptyAspectRatioRangeKeepsTheRainOnTheScreen) {
  eng::log::clear();
  const ::FindPairs::Content parsed = ::FindPairs::parseTable("aspectRatioRange 1.5 1.5\n", "table.txt");
  EXPECT_TRUE(eng::log::contains("'table.txt' line 1: aspectRatioRange: 1.5 to 1.5 is no range"));
  EXPECT_EQ(parsed.tuning.aspectRatioRange, ::FindPairs::Tuning{}.aspectRatioRange);

  content.tuning.aspectRatioRange = {1.5f, 1.5f};
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  eng::Object* rain = c->transitionRain.get();
  ASSERT_NE(rain, nullptr);
  EXPECT_TRUE(rain->activeSelf());
  const float y = rain->transform().localPosition().y;
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_FLOAT_EQ(y, c->rainPosRange.y);
  EXPECT_TRUE(eng::log::contains("the aspect ratio range 1.5 to 1.5 is empty"));
}

}  // namespace
