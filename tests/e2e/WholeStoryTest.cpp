// The whole story, as the demo plays it: every chapter in turn from a fresh profile, each from its
// first game to its closing scene and back to the chapter menu, then a second time over the same
// profile, now through each chapter's story button, which opens the other picture of every game.
// Games this build does not hold yet are stood in for by a small tap game; built ones play for real.
// The story is played under each of the two menus a parent can choose: a sub-menu is left by
// the side menu's back button or the drop-down panel's return button.
#include "games/Autoplay.h"
#include "tests/game/NavigationFixture.h"

namespace {

const int kChapters = static_cast<int>(kChapterNames.size());

class WholeStory : public test::Navigation, public ::testing::WithParamInterface<MenuStyle> {
 protected:
  WholeStory() {
    useMenu(GetParam());
    game::registerBots();
    std::set<int> missing;
    for (int g = 0; g < kGameCount; ++g)
      if (!buildList().at(g + 1) || !buildList().at(g + 1)->build) missing.insert(g);
    buildGames(missing);
  }

  /// Plays until the autoplay is over; the games in the order they were entered. `subMenus`
  /// counts the visits to a chapter's sub-menu.
  std::vector<std::string> playThrough(game::Autoplay& autoplay) {
    std::vector<std::string> games;
    std::string last;
    subMenus = 0;
    const bool over = framesUntil(
        [&] {
          const std::string name = activeName();
          if (name != last && name == "SubMenu") ++subMenus;
          last = name;
          const bool isGame = std::find(kGameSceneNames.begin(), kGameSceneNames.end(), name) != kGameSceneNames.end();
          if (isGame && (games.empty() || games.back() != name)) games.push_back(name);
          return autoplay.finished();
        },
        60 * 60 * 60);
    EXPECT_TRUE(over) << "the story is still going in \"" << activeName() << "\"";
    return games;
  }
  int subMenus = 0;

  static std::vector<std::string> everyGame(const std::string& suffix = "") {
    std::vector<std::string> all;
    for (std::string_view n : kGameSceneNames) all.push_back(std::string(n) + suffix);
    return all;
  }
};

TEST_P(WholeStory, PlaysEveryChapterInTurnThenAgainThroughTheStoryButtonsOpeningAllFortyPictures) {
  startGame();
  auto& first = engine->service<game::Autoplay>();
  first.chapters = kChapters;
  EXPECT_EQ(playThrough(first), everyGame()) << "every game once, in story order";
  EXPECT_EQ(first.result(), std::optional<int>(0));
  EXPECT_EQ(wins, everyGame(":1"));
  EXPECT_EQ(subMenus, 0) << "a chapter not yet won opens straight on its story";
  for (int c = 1; c < kChapters; ++c) EXPECT_TRUE(eng::log::contains("on to chapter " + std::to_string(c))) << c;
  ASSERT_TRUE(waitScene("Menu"));
  for (int c = 0; c < kChapters; ++c) EXPECT_EQ(root().CheckHistory(c), kScenesPerChapter) << "chapter " << c << " is complete";
  for (int g = 0; g < kGameCount; ++g) {
    EXPECT_TRUE((*profile.puzzleLock)[static_cast<std::size_t>(2 * g)]) << "game " << g << "'s first picture";
    EXPECT_FALSE((*profile.puzzleLock)[static_cast<std::size_t>(2 * g + 1)]) << "game " << g << "'s second picture waits";
  }

  // The chapters are won: each opens its sub-menu now, and its story button plays it again.
  wins.clear();
  game::Autoplay again(*engine);
  again.chapters = kChapters;
  EXPECT_EQ(playThrough(again), everyGame());
  EXPECT_EQ(again.result(), std::optional<int>(0));
  EXPECT_EQ(wins, everyGame(":1"));
  EXPECT_EQ(subMenus, kChapters) << "each chapter is opened through its sub-menu's story button";
  for (std::size_t f = 0; f < profile.puzzleLock->size(); ++f) EXPECT_TRUE((*profile.puzzleLock)[f]) << "picture " << f;
}

INSTANTIATE_TEST_SUITE_P(BothMenus, WholeStory, ::testing::Values(MenuStyle::Side, MenuStyle::DropDown),
                         [](const ::testing::TestParamInfo<MenuStyle>& info) {
                           return std::string(info.param == MenuStyle::Side ? "SideMenu" : "DropDown");
                         });

}  // namespace
