// The navigation shell played through pointer input under each of the two menus a parent can
// choose: splash, lobby, chapter menu, story, sub-menu, the menu's way back and the language
// panel.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/NavigationFixture.h"

namespace {

/// Where each menu keeps its buttons.
struct MenuPaths {
  const char* name;
  MenuStyle style;
  // Paths given to find, shown and tap. The label is a child of the language button and is read
  // for the current language's code, such as "EN".
  std::string options, back, language, label;
  // The buttons whose visibility is checked as a group. A button may be listed here without a
  // field of its own, as Parents is.
  std::vector<std::string> all;
};

// The values follow the member order. The four paths are all strings, so two swapped ones would
// still compile and the tests would tap the wrong button.
const MenuPaths kSide{"SideMenu", MenuStyle::Side, "Desplegable/Options", "Desplegable/Back", "Desplegable/Language",
                      "Desplegable/Language/Label",
                      {"Desplegable/Options", "Desplegable/Back", "Desplegable/Language", "Desplegable/Sound"}};
const MenuPaths kDropDown{"DropDown", MenuStyle::DropDown, "DropDown/Buttons/Options", "DropDown/Buttons/Return",
                          "DropDown/Buttons/Language", "DropDown/Buttons/Language/Label",
                          {"DropDown/Buttons/Options", "DropDown/Buttons/Return", "DropDown/Buttons/Language",
                           "DropDown/Buttons/Sound", "DropDown/Buttons/Parents"}};

// Each TEST_P below runs once per MenuPaths value, so a test body names buttons through menu() and
// not by a fixed path.
class Navigation : public test::Navigation, public ::testing::WithParamInterface<MenuPaths> {
 protected:
  // The menu is chosen in the constructor, so the choice stands before a test body loads its first
  // scene.
  Navigation() { useMenu(menu().style); }
  const MenuPaths& menu() const { return GetParam(); }
  // Splits the expectations where the menus differ. During a game's introduction, for example, the
  // side menu must show none of its four buttons, the panel just Options out of its five.
  bool side() const { return menu().style == MenuStyle::Side; }
  /// Opens the options row and waits for the entries to land.
  void unfold() {
    tap(menu().options);
    seconds(0.45);
  }
};

TEST_P(Navigation, FreshProfileGoesFromSplashThroughLobbyToChapterZerosFirstTransition) {
  buildGames({0});
  startGame();
  EXPECT_TRUE(shown("Splash/Panel1"));
  seconds(3.2);
  EXPECT_TRUE(shown("Splash/Panel2")) << "the second panel follows the first";
  EXPECT_EQ(count("effect:SplashJingle"), 1);
  // 3.2 s and 3.6 s make 6.8 s, still short of the splash's end, so a splash that is cut short
  // fails here.
  seconds(3.6);
  EXPECT_EQ(activeName(), "Splash") << "the splash lasts about 7.5 s";
  ASSERT_TRUE(waitScene("Lobby", 90));
  frames(2);
  EXPECT_EQ(count("background:MusicMenu"), 1);
  EXPECT_EQ(count("narration:Lobby_Greeting"), 1);

  tap("Canvas/Play");
  EXPECT_EQ(count("standardStars:42"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  ASSERT_TRUE(waitScene("Menu", 90));  // behind the white curtain
  frames(2);
  EXPECT_EQ(count("narration:Menu_Intro"), 1);
  EXPECT_TRUE(shown(menu().options)) << "the menus show the folded options";

  tap("Chapter0");
  EXPECT_EQ(count("narration:ProblemWithThePipes_Intro"), 1);
  seconds(0.4);
  EXPECT_EQ(activeName(), "Menu") << "a chapter loads after half a second";
  ASSERT_TRUE(waitScene("Labyrinth", 20));
  frames(2);
  ASSERT_NE(level(), nullptr);
  EXPECT_TRUE(level()->transitionMode);
  EXPECT_TRUE(root().baseTransition->activeSelf()) << "the maze's transition screen shows";
  // The side menu hides during a game's introduction; the panel keeps the menus' folded options,
  // under the transition screen, until play starts.
  for (const std::string& b : menu().all) EXPECT_EQ(shown(b), !side() && b == menu().options) << b << " during the introduction";
}

TEST_P(Navigation, AWinGoesOnToTheNextSceneOrBackToMenuWhileItIsNotBuilt) {
  buildGames({0, 1});
  // A game's slot in the build list is its index plus one, so slot 3 belongs to game 2.
  buildList().set(3, "", {});  // the third game of the chapter not built
  startAt("Menu");
  tap("Chapter0");
  ASSERT_TRUE(waitScene("Labyrinth", 60));
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  // level() is tested first because the condition runs frame after frame and must not read through
  // a null level.
  ASSERT_TRUE(framesUntil([&] { return level() && !level()->transitionMode; }, 60));
  EXPECT_TRUE(shown(menu().back)) << "play shows the way back";
  tap("WinButton");
  ASSERT_TRUE(level()->gameFinished);
  tap("EndPopUp/Continue");
  ASSERT_TRUE(waitScene("FireStation", 10)) << "the next scene of the chapter, never won";
  // The whole list is compared, so a win recorded twice or under another scene's name fails too.
  EXPECT_EQ(wins, std::vector<std::string>{"Labyrinth:1"});
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil([&] { return level() && !level()->transitionMode; }, 60));
  tap("WinButton");
  tap("EndPopUp/Continue");
  ASSERT_TRUE(waitScene("Menu", 10)) << "the third game is not built: the story comes back to the menu";
  seconds(0.5);
  EXPECT_TRUE(shown(menu().options));
  EXPECT_FALSE(shown(menu().back));
}

TEST_P(Navigation, CompleteChapterOpensItsSubMenuAndTheStoryReplaysFromItsFirstScene) {
  buildGames({15});
  // Chapter 3 holds games 3 x 5 = 15 to 19. All five are marked as won without being played, and
  // only game 15, the Memory scene, is built because the replay starts there.
  for (int g = 15; g < 20; ++g) win(g);
  startAt("Menu");
  tap("Chapter3");
  seconds(0.45);
  EXPECT_EQ(activeName(), "Menu");
  ASSERT_TRUE(waitScene("SubMenu", 10));
  frames(2);
  EXPECT_EQ(SubMenuCreator::index, 3);
  EXPECT_TRUE(shown(menu().back)) << "the sub-menu shows the way back";
  if (side()) {
    EXPECT_EQ(find(menu().back)->get<eng::Image>()->sprite, "menus/back_5") << "in the neutral look";
  }
  EXPECT_EQ(count("narration:SubMenu_Intro"), 1);

  tap("Story");
  // Story mode is already on when the tap returns, before Memory loads; the way back below
  // switches it off just as early.
  EXPECT_TRUE(root().historyMode);
  ASSERT_TRUE(waitScene("Memory", 30));
  frames(2);
  EXPECT_TRUE(level()->transitionMode) << "story mode shows the transition of a won scene";

  // Back during play of a complete chapter: story mode is over, and the side menu's back leads
  // to the sub-menu, the panel's return to the chapter menu.
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil([&] { return !level()->transitionMode; }, 60));
  tap(menu().back);
  EXPECT_FALSE(root().historyMode);
  ASSERT_TRUE(waitScene(side() ? "SubMenu" : "Menu", 10));
}

TEST_P(Navigation, BackDuringAGameOfAnUnfinishedChapterGoesToMenu) {
  // Game 5 is the first of chapter 1. With nothing won the chapter is unfinished, so its button
  // opens the game directly and both menus lead back to the chapter menu.
  buildGames({5});
  startAt("Menu");
  tap("Chapter1");
  ASSERT_TRUE(waitScene("Tracing", 60));
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil([&] { return !level()->transitionMode; }, 60));
  if (side()) {
    EXPECT_EQ(find(menu().back)->get<eng::Image>()->sprite, "menus/back_0") << "the back button takes the game's look";
  }
  tap(menu().back);
  ASSERT_TRUE(waitScene("Menu", 10));
  EXPECT_FALSE(Level::gameMode);
}

TEST_P(Navigation, LanguagePanelBlocksTheMenuAndKoreanReloadsTheMenuInKorean) {
  startAt("Menu");
  frames(2);
  // The label can be read while the row is still folded, as find does not need the button to be
  // shown.
  EXPECT_EQ(find(menu().label)->get<eng::Text>()->text, "EN");
  unfold();
  ASSERT_TRUE(shown(menu().language));
  tap(menu().language);
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 10));
  // This flag is static and outlives a scene, so both closing the panel and reloading the menu
  // have to set it again, or the chapter buttons would stay dead.
  EXPECT_FALSE(SubMenuButton::canRaycast);
  EXPECT_EQ(find("Lenguage/Board/Title/Label")->get<eng::Text>()->text, "Language");
  EXPECT_EQ(find("Lenguage/Board/Language_ko/Label")->get<eng::Text>()->text, "한국어");

  // A chapter under the panel takes no press; after closing it does again.
  tap("Chapter0");  // it lies under the panel's margin
  // Longer than the half second a chapter takes to load, so a press that got through would have
  // had its effect by now.
  seconds(0.7);
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_EQ(count("narration:ProblemWithThePipes_Intro"), 0);
  tap("Lenguage/Board/Close");
  frames(1);
  EXPECT_FALSE(shown("Lenguage"));
  EXPECT_TRUE(SubMenuButton::canRaycast);

  // The row is still unfolded from before, so the language button is tapped without calling
  // unfold() again.
  tap(menu().language);
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 10));
  // Saves and introductions may have been counted since the test began, so the checks below
  // compare against these starting values.
  const int savesBefore = saves;
  const int introsBefore = count("narration:Menu_Intro");
  tap("Lenguage/Board/Language_ko");
  EXPECT_EQ(count("stopAll"), 1);
  EXPECT_EQ(profile.Language, "ko");
  EXPECT_GT(saves, savesBefore) << "the choice is saved";
  EXPECT_TRUE(eng::log::contains("Language changed to: ko"));
  EXPECT_EQ(find(menu().label)->get<eng::Text>()->text, "KO");
  // Waits until the panel no longer exists, where closing it above only had to hide it.
  ASSERT_TRUE(framesUntil([&] { return !find("Lenguage"); }, 10)) << "the panel goes with the reload";
  frames(2);
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_EQ(count("narration:Menu_Intro"), introsBefore + 1) << "the introduction plays again after a change";
  EXPECT_EQ(find("Chapter3/Title")->get<eng::SpriteRenderer>()->sprite, "menus/titles/TheGreatStorm_ko");
  EXPECT_TRUE(SubMenuButton::canRaycast);
}

TEST_P(Navigation, BackKeyQuitsFromTheLobbyOnly) {
  startGame();
  engine->input().tapKey(eng::Key::Escape);
  frames(2);
  EXPECT_FALSE(engine->quitRequested()) << "the splash ignores the back key";
  // The wait covers nearly the whole splash, hence a far higher limit than the 90 used above after
  // 6.8 s had already passed.
  ASSERT_TRUE(waitScene("Lobby", 600));
  frames(2);
  engine->input().tapKey(eng::Key::Escape);
  frames(1);
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_TRUE(eng::log::contains("####### Application quit. Bye!"));
}

TEST_P(Navigation, StartSceneGivenOnTheCommandLineKeepsTheSplashFromLoadingTheLobby) {
  startAt("Menu");
  // Outlasts the splash's 7.5 s, so a splash timer still running would have replaced the menu with
  // the lobby.
  seconds(8);
  EXPECT_EQ(activeName(), "Menu");
}

// The generator turns each name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothMenus, Navigation, ::testing::Values(kSide, kDropDown),
                         [](const ::testing::TestParamInfo<MenuPaths>& info) { return std::string(info.param.name); });

}  // namespace
