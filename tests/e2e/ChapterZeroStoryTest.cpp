// Chapter 0's story from the first scene to its closing scene, the car wash, played by the
// autoplay through the pointer: the maze and the car wash by their own bots, and every game of
// the chapter that this build does not hold yet by a small tap game in its place. After the
// wash the story is back in the chapter menu, and the chapter, now complete, opens its sub-menu.
#include "games/Autoplay.h"
#include "tests/game/NavigationFixture.h"

namespace {

class ChapterZeroStory : public test::Navigation {
 protected:
  ChapterZeroStory() {
    game::registerBots();
    // The games of the chapter still to be built are stood in for; built ones play for real.
    std::set<int> missing;
    for (int g = 0; g < kScenesPerChapter; ++g)
      if (!buildList().at(g + 1) || !buildList().at(g + 1)->build) missing.insert(g);
    buildGames(missing);
    standIns = missing;
  }
  std::set<int> standIns;
};

TEST_F(ChapterZeroStory, PlaysFromTheStartToTheCarWashAndBackToTheChapter) {
  ASSERT_FALSE(standIns.count(0)) << "the maze is built";
  ASSERT_FALSE(standIns.count(4)) << "the car wash is built";
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  std::vector<std::string> scenes;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (scenes.empty() || scenes.back() != activeName()) scenes.push_back(activeName());
        return autoplay.finished();
      },
      60 * 60 * 12));
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_TRUE(eng::log::contains("the chapter's closing scene is over and the story is back"));

  // Every scene of the chapter in story order, each won once, the car wash last.
  std::vector<std::string> chapter;
  for (const std::string& s : scenes)
    if (std::find(kGameSceneNames.begin(), kGameSceneNames.begin() + kScenesPerChapter, s) != kGameSceneNames.begin() + kScenesPerChapter)
      chapter.push_back(s);
  EXPECT_EQ(chapter, (std::vector<std::string>{"Labyrinth", "FireStation", "Topos", "Bonding", "Tamagochi"}));
  EXPECT_EQ(wins, (std::vector<std::string>{"Labyrinth:1", "FireStation:1", "Topos:1", "Bonding:1", "Tamagochi:1"}));
  for (int g = 0; g < kScenesPerChapter; ++g) EXPECT_TRUE((*profile.puzzleLock)[static_cast<std::size_t>(2 * g)]) << g;
  EXPECT_EQ(count("narration:Tamagochi_End"), 1) << "the wash's own end line";
  EXPECT_EQ(count("narration:Tamagochi_Transition"), 1);
  EXPECT_EQ(count("stars:300"), 5) << "every game ended with its burst";

  // Back in the chapter menu; the chapter's story is complete, so its button opens the sub-menu.
  ASSERT_TRUE(waitScene("Menu"));
  EXPECT_EQ(root().CheckHistory(0), 5);
  frames(60);
  tap("Chapter0");
  EXPECT_TRUE(waitScene("SubMenu"));
}

}  // namespace
