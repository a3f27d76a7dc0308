// The chapter menu, the sub-menu and the story button: where each choice leads, the pictures
// and the guards against a second load.
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SubMenuCreator.h"
#include "tests/game/NavigationFixture.h"

namespace {

// Each test sets up scenes through the base class, opens one, taps objects by name and advances
// frames, then reads sprites, recorded calls or the active scene. The chosen chapter and position
// sit in the statics SubMenuCreator::index and buttonIndex, which outlive a scene change and are
// how one scene tells the next what was picked.
class ChapterMenu : public test::Navigation {
 protected:
  // Both the object and its component must exist, since neither pointer is checked here. Look the
  // renderer up again after a scene load rather than keeping the reference.
  eng::SpriteRenderer& renderer(const std::string& path) { return *find(path)->get<eng::SpriteRenderer>(); }
  /// Opens the sub-menu of a chapter, as a complete chapter's button does.
  void openSubMenu(int chapter) {
    // Chapters count from 0. The index has to be set before the scene opens, because the sub-menu
    // takes its pictures from it while being built.
    SubMenuCreator::index = chapter;
    startAt("SubMenu");
  }
};

TEST_F(ChapterMenu, AChapterNeverPlayedStartsAtItsFirstScene) {
  // Games are numbered five to a chapter, so chapter 2 at position 0 is game 2 * 5 + 0 = 10. Its
  // build index is one higher, 11.
  buildGames({10});
  startAt("Menu");
  tap("Chapter2");
  ASSERT_TRUE(waitScene("PaintShopping", 60));
  EXPECT_EQ(engine->scenes().active()->buildIndex(), 11);
  EXPECT_EQ(SubMenuCreator::index, 2);
  EXPECT_EQ(SubMenuCreator::buttonIndex, 0);
}

TEST_F(ChapterMenu, ASecondChapterPressDuringTheWaitAnimatesAndClicksButLoadsNothing) {
  // These are the first games of chapters 0 and 1. Both are built so that the second press has a
  // real scene it could have led to.
  buildGames({0, 5});
  startAt("Menu");
  tap("Chapter1");
  // Counted after the first tap, so the later + 1 measures the second press alone.
  const int clicks = count("effect:ClickButton");
  tap("Chapter0");
  EXPECT_EQ(count("effect:ClickButton"), clicks + 1);
  EXPECT_EQ(find("Chapter0")->get<eng::Animator>()->currentState(), "eraseButt");
  EXPECT_EQ(count("narration:ProblemWithThePipes_Intro"), 0);
  ASSERT_TRUE(waitScene("Tracing", 60));
  EXPECT_EQ(SubMenuCreator::index, 1);
}

TEST_F(ChapterMenu, SubMenuOfChapterThreeShowsItsBlockersVariantsAndPictures) {
  openSubMenu(3);
  for (int p = 0; p < 5; ++p) {
    const std::string button = "Game" + std::to_string(p);
    EXPECT_EQ(renderer(button).sprite, "menus/games/game_" + std::to_string(15 + p));
    EXPECT_FALSE(shown(button + "/Blocker"));
    // The variant is 0, 1 or -1. With -1 both comparisons below are false, so neither badge may
    // show, as for Game3 here.
    const int variant = SubMenuCreator::VariantChild(3, p);
    EXPECT_EQ(shown(button + "/Variant0"), variant == 0) << button;
    EXPECT_EQ(shown(button + "/Variant1"), variant == 1) << button;
  }
  // Several root objects share this name, so they are walked instead of found by path. The count
  // keeps the loop from passing when there are none.
  int blockers = 0;
  for (eng::Object* o : engine->scenes().active()->rootObjects()) {
    if (o->name() != "CharacterBlocker") continue;
    ++blockers;
    EXPECT_EQ(o->get<eng::SpriteRenderer>()->sprite, "menus/blocker_1");
  }
  EXPECT_GT(blockers, 0);
  EXPECT_EQ(renderer("Game0/Variant1").sprite, "cast/keld/portrait") << "the badge shows who plays";
}

TEST_F(ChapterMenu, EachChaptersSubMenuShowsPicturesOfThatChapter) {
  // The names follow no formula: blocker_1 belongs to chapter 3, not to chapter 1.
  const char* pictures[] = {"menus/blocker_0", "menus/blocker_chapter_1", "menus/blocker_chapter_2", "menus/blocker_1"};
  const char* friends[] = {"nilo", "suvi", "brax", "heli"};
  openSubMenu(0);
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    SubMenuCreator::index = c;
    engine->scenes().load("SubMenu");
    ASSERT_TRUE(waitScene("SubMenu"));
    frames(2);
    for (eng::Object* o : engine->scenes().active()->rootObjects()) {
      if (o->name() == "CharacterBlocker") {
        EXPECT_EQ(o->get<eng::SpriteRenderer>()->sprite, pictures[c]);
      }
    }
    // The picture is checked even where the badge is hidden: in chapter 3 position 0 shows
    // Variant1, yet Variant0 must still carry that chapter's friend.
    EXPECT_EQ(renderer("Game0/Variant0").sprite, std::string("cast/") + friends[c] + "/portrait");
  }
}

TEST_F(ChapterMenu, VariantTableByChapterAndPosition) {
  // Rows: positions 0 to 4; columns: chapters 0 to 3.
  const int table[5][4] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {0, 0, 0, 1}, {-1, -1, -1, -1}, {0, 1, 1, 0}};
  // The table is indexed by position first, while VariantChild takes the chapter first.
  // VariantChild(3, 0) is therefore table[0][3], which is 1.
  for (int p = 0; p < 5; ++p)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(SubMenuCreator::VariantChild(c, p), table[p][c]) << "position " << p << ", chapter " << c;
}

TEST_F(ChapterMenu, RegressionGameButtonsStartOneLoadForTwoQuickTaps) {
  buildGames({7});
  openSubMenu(1);
  // A press without a release already swaps the picture and records the position; only a release
  // on the button makes a click.
  engine->input().press(test::screenOf(*find("Game2")));
  frames(1);
  EXPECT_EQ(renderer("Game2").sprite, "menus/games/game_7_pressed");
  EXPECT_EQ(SubMenuCreator::buttonIndex, 2);
  engine->input().release({5, 5});  // lifted away from the button: no click
  frames(1);
  EXPECT_EQ(renderer("Game2").sprite, "menus/games/game_7");
  // Two quick taps (two fingers at once) used to start two scene loads.
  int loads = 0;
  // Only loads that replace the scene are counted. The handler refers to the local counter, so it
  // must be unsubscribed before the test returns.
  engine->scenes().sceneLoaded.subscribe(this, [&](eng::Scene&, eng::LoadMode m) { loads += m == eng::LoadMode::Single; });
  const eng::Vec2 a = test::screenOf(*find("Game2")), b = test::screenOf(*find("Game3"));
  // Both fingers go down in one frame and lift together in the next, so the two clicks arrive
  // before either load could have finished.
  engine->input().pushPointer({0, eng::PointerPhase::Down, a});
  engine->input().pushPointer({1, eng::PointerPhase::Down, b});
  frames(1);
  engine->input().pushPointer({0, eng::PointerPhase::Up, a});
  engine->input().pushPointer({1, eng::PointerPhase::Up, b});
  frames(1);
  ASSERT_TRUE(waitScene("Directions", 60));
  // The extra frames give a second load time to arrive and be counted.
  frames(30);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(activeName(), "Directions");
  EXPECT_EQ(engine->scenes().active()->buildIndex(), 8) << "position 2 of chapter 1 is game 7";
  engine->scenes().sceneLoaded.unsubscribe(this);
}

TEST_F(ChapterMenu, GameButtonsKeepTheirPictureAndActOnNoClickUnderTheLanguagePanel) {
  openSubMenu(0);
  SubMenuButton::canRaycast = false;  // the root's language handler closes the buttons
  tap("Game1");
  EXPECT_EQ(renderer("Game1").sprite, "menus/games/game_1");
  // The wait lets a delayed load show itself; an immediate check would pass even if the click had
  // been accepted.
  seconds(0.7);
  EXPECT_EQ(activeName(), "SubMenu");
}

// The story button ignored canRaycast: it acted under the open language panel and twice on a
// double tap.
TEST_F(ChapterMenu, RegressionStoryButtonRespectsCanRaycast) {
  buildGames({0});
  openSubMenu(0);
  SubMenuButton::canRaycast = false;
  tap("Story");
  seconds(0.4);
  EXPECT_EQ(activeName(), "SubMenu");
  EXPECT_FALSE(root().historyMode);
  // Reopening the buttons in the same scene shows that the flag alone held the first tap back.
  SubMenuButton::canRaycast = true;
  tap("Story");
  EXPECT_FALSE(SubMenuButton::canRaycast) << "a pending story load closes the buttons";
  ASSERT_TRUE(waitScene("Labyrinth", 30));
  EXPECT_TRUE(root().historyMode);
}

TEST_F(ChapterMenu, TheBonusDuelButtonAppearsOnceThatGameIsBuilt) {
  const std::optional<int> duel = buildList().indexOf("Battleships");
  ASSERT_TRUE(duel) << "the duel is built";
  // The entry is blanked in place so that the other build indices do not move, and its index is
  // kept because the name can no longer find it.
  buildList().set(*duel, "", {});  // a build without it
  startAt("Menu");
  EXPECT_EQ(find("Bonus"), nullptr);
  buildList().set(*duel, "Battleships", [](eng::Scene&) { eng::Object::create("Duel"); });
  // The menu decides on the bonus button when it is built, so it has to be loaded again to notice
  // the change.
  engine->scenes().load("Menu");
  ASSERT_TRUE(waitScene("Menu"));
  frames(2);
  tap("Bonus");
  ASSERT_TRUE(waitScene("Battleships", 10));
}

TEST_F(ChapterMenu, DeveloperKeysChooseAChapterAndSpaceRedrawsOnlyWithDev) {
  openSubMenu(0);
  // The order matters: the run without the flag leaves index at 0, whereas the developer run
  // leaves it at 2.
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "no --dev");
    engine->settings().developer = dev;
    engine->input().tapKey(eng::Key::Num3);
    frames(1);
    EXPECT_EQ(SubMenuCreator::index, dev ? 2 : 0);
    EXPECT_EQ(renderer("Game0").sprite, "menus/games/game_0") << "no redraw without Space";
    engine->input().tapKey(eng::Key::Space);
    frames(1);
    // Key 3 chose index 2, whose first game is 2 * 5 = 10.
    EXPECT_EQ(renderer("Game0").sprite, dev ? "menus/games/game_10" : "menus/games/game_0");
  }
}

}  // namespace
