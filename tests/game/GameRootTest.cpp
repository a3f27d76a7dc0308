/*
 * Runs the game's root object in a headless game and checks what it does at start-up, on a win, on
 * an answer and on a click in the side menu. The fixture's recorders turn sounds and screen
 * effects into lines of callLog and count the saves, so a test clears the log, acts, and compares
 * what was written. Scene loads need frames to finish, which is why frames() follows a load before
 * the active scene is read. The game mode, the chosen chapter and the level events are static, so
 * a test sets those it relies on.
 */
#include "games/BuildList.h"
#include "menus/Desplegable2.h"
#include "tests/game/GameCoreFixture.h"

namespace {

using GameRoot = test::GameCore;

/// How many Main components exist in every loaded scene and among the kept objects.
int mainCount(eng::SceneManager& scenes) {
  int n = 0;
  auto countIn = [&n](eng::Scene& s) {
    for (eng::Object* o : s.rootObjects()) n += static_cast<int>(o->getAllInChildren<Main>(true).size());
  };
  for (std::size_t i = 0; i < scenes.count(); ++i) countIn(*scenes.at(i));
  // The kept objects live in a scene of their own that the indexed list does not hold. Without
  // this call the surviving root would not be counted.
  countIn(scenes.persistent());
  return n;
}

// Adds up the handlers that one owner has on eight level events, so a root subscribed once to each
// gives 8. OnNext is left out because the root does not listen to it, which the start-up test
// checks separately.
int levelHandlers(const void* owner) {
  int n = 0;
  for (Level::LevelEvent* e : {&Level::OnTransition, &Level::OnStart, &Level::OnRestart, &Level::OnScore, &Level::OnCongrats,
                               &Level::OnEnd, &Level::OnAnswerGood, &Level::OnAnswerWrong})
    n += static_cast<int>(e->count(owner));
  return n;
}

TEST_F(GameRoot, StartUpRunsInOrderAndSubscribesEachHandlerOnce) {
  // Has to be set before the start, because the profile is read during start-up and the mute call
  // follows from it.
  profile.Muted = true;
  startGame();
  Main* m = Main::Instance();
  ASSERT_NE(m, nullptr);
  // The same address, not an equal copy: flags that a test sets in profile after the start are
  // seen by the root at once.
  EXPECT_EQ(m->UserInfo, &profile);
  EXPECT_EQ(count("mute"), 1);
  EXPECT_FALSE(platform->screenSaverEnabled());
  EXPECT_EQ(m->wrongColorStart, (eng::Color{1, 0, 0, 0}));
  EXPECT_EQ(levelHandlers(m), 8);
  EXPECT_EQ(Level::OnNext.count(m), 0u);
  EXPECT_EQ(count("subscribeClicks"), 1);
  // Being in the persistent scene is what lets the root outlive the loading of another scene.
  EXPECT_EQ(m->object().scene(), &engine->scenes().persistent());
  // The side menu was loaded on top and merged into the first scene.
  EXPECT_EQ(ManagerScenes::activeScene, "Splash");
  ASSERT_NE(engine->scenes().byName("Splash"), nullptr);
  EXPECT_NE(engine->scenes().byName("Splash")->find("DesplegableMarker"), nullptr);
  EXPECT_EQ(engine->scenes().byName("Desplegable"), nullptr);
}

TEST_F(GameRoot, ASecondMainInALaterSceneDeletesItselfAndTheRootKeepsRunning) {
  // The added scene uses the same builder as the first one, so loading it really creates a second
  // Main.
  buildList().add("AnotherRoot", core::buildFirstScene);
  startGame();
  Main* first = Main::Instance();
  ManagerScenes::LoadScene("AnotherRoot");
  frames(3);
  EXPECT_EQ(Main::Instance(), first);
  EXPECT_EQ(mainCount(engine->scenes()), 1);
  EXPECT_EQ(levelHandlers(first), 8);
  // Counted without an owner, so a handler left behind by the deleted Main would show up here. The
  // count for `first` above could not reveal it.
  EXPECT_EQ(Level::OnTransition.count(), 1u);
  EXPECT_EQ(count("subscribeClicks"), 1);
  // The kept root still reacts to a game.
  test::TestLevel* lv = playGame(0);
  ASSERT_NE(lv, nullptr);
  EXPECT_TRUE(first->baseTransition->activeSelf());
}

TEST_F(GameRoot, TheGameStartsItsRootFromTheRealBuildList) {
  // The fixture has filled the list with test levels and marker scenes. They must go before the
  // real scenes are registered.
  buildList().clear();
  game::registerScenes(buildList());
  engine->start();
  // Far more frames than startGame() runs, as the real scenes are loaded here instead of the small
  // markers.
  frames(300);
  Main* m = Main::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(mainCount(engine->scenes()), 1);
  EXPECT_EQ(levelHandlers(m), 8);
  // The side menu comes from the real build list and listens after the root.
  EXPECT_NE(Desplegable2::Instance(), nullptr);
  // One handler belongs to the root and one to the real side menu. With the marker scene in its
  // place, the test above finds only one.
  EXPECT_EQ(Level::OnTransition.count(), 2u);
  EXPECT_FALSE(eng::log::contains("is not in the build list"));
}

TEST_F(GameRoot, UnlockPuzzleOpensTwoPicturesPerSceneAndSavesEach) {
  startGame();
  Main& m = root();
  m.endLevelVoice = {"NewPicture"};
  struct Case {
    int gameID;
    bool answer;
    std::vector<bool> flags;  // first, second afterwards
    bool spoken;
  };
  // The order matters: the first three cases play game 0 on the same profile, and each starts from
  // the flags the one before it left. A game owns flags 2 * gameID and 2 * gameID + 1, so game 4
  // has 8 and 9, and game 19 has 38 and 39, the last of the 40.
  const Case cases[] = {
      {0, true, {true, false}, true},   // first win
      {0, true, {true, true}, true},    // second win
      {0, false, {true, true}, false},  // every later win changes nothing
      {4, true, {true, false}, false},  // closing scenes say nothing
      {19, true, {true, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.gameID));
    callLog.clear();
    // The save counter runs on through all cases, so only the difference is compared: one save
    // when a picture opens, none otherwise.
    const int before = saves;
    EXPECT_EQ(m.UnlockPuzzle(c.gameID), c.answer);
    EXPECT_EQ((*profile.puzzleLock)[static_cast<std::size_t>(2 * c.gameID)], c.flags[0]);
    EXPECT_EQ((*profile.puzzleLock)[static_cast<std::size_t>(2 * c.gameID + 1)], c.flags[1]);
    EXPECT_EQ(count("narration:NewPicture"), c.spoken ? 1 : 0);
    EXPECT_EQ(saves, before + (c.answer ? 1 : 0));
  }
  // A game of no chapter touches none of the 40 flags.
  const std::vector<bool> flags = *profile.puzzleLock;
  // The two numbers just outside 0 to 19. Game 20 would reach for flags 40 and 41, behind the end
  // of the list.
  EXPECT_FALSE(m.UnlockPuzzle(-1));
  EXPECT_FALSE(m.UnlockPuzzle(20));
  EXPECT_EQ(*profile.puzzleLock, flags);
  // This comes last because the checks above read the flags through puzzleLock, which holds
  // nothing from here on. UnlockPuzzle then has to answer false and log it.
  profile.puzzleLock.reset();
  EXPECT_FALSE(m.UnlockPuzzle(1));
  EXPECT_TRUE(eng::log::contains("Puzzle array is NULL!"));
}

TEST_F(GameRoot, AThirdWinSaysAPraiseInsteadOfANewPicture) {
  // Both flags of game 0 are set beforehand, so the win below finds no picture left to open and
  // takes the praise instead.
  win(0, true);
  startGame();
  root().GoodLevelVoice = {"Praise"};
  root().endLevelVoice = {"NewPicture"};
  test::TestLevel* lv = playGame(0);
  lv->End(true);
  EXPECT_EQ(count("narration:Praise"), 1);
  // Neither count can be negative, so a sum of zero rules out both the voice line and the
  // animation.
  EXPECT_EQ(count("narration:NewPicture") + count("puzzleAnim"), 0);
}

TEST_F(GameRoot, CheckHistoryCountsWonScenesInStoryOrder) {
  startGame();
  Main& m = root();
  win(5);
  win(6);
  win(8);  // chapter 1: scenes 0, 1 and 3 won, 2 not
  for (int g = 10; g < 15; ++g) win(g);
  // A chapter is five games in a row, and counting stops at the first one not won. Chapter 1 has
  // games 5, 6 and 8 won, which gives 2 and not 3, because game 7 is the gap. Chapter 2 has 10 to
  // 14 and gives 5.
  EXPECT_EQ(m.CheckHistory(0), 0);
  EXPECT_EQ(m.CheckHistory(1), 2);
  EXPECT_EQ(m.CheckHistory(2), 5);
  EXPECT_EQ(m.CheckHistory(7), 0) << "no chapter 7: nothing read out of range";
  // With this switch set, all four chapters answer 5 whatever the flags say, even chapter 0, where
  // nothing is won.
  m.forceSubMenu = true;
  for (int chapter = 0; chapter < 4; ++chapter) EXPECT_EQ(m.CheckHistory(chapter), 5);
}

TEST_F(GameRoot, BackButtonLeadsToTheSubMenuOnlyDuringAGameOfAWonChapter) {
  struct Case {
    const char* name;
    bool chapterWon, gameRunning;
    int gameID;
    std::string scene;
  };
  const Case cases[] = {
      {"game of a won chapter", true, true, 6, "SubMenu"},
      {"game of a chapter not won", false, true, 6, "Menu"},
      {"no game running", true, false, 6, "Menu"},
      // The bonus duel is opened from the chapter menu, whatever chapter was chosen last.
      {"the bonus game after a won chapter", true, true, -1, "Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in place, so the profile keeps the address the recorders hand out while the flags
    // of the case before are wiped.
    profile = User{};
    if (c.chapterWon)
      for (int g = 5; g < 10; ++g) win(g);
    SubMenuCreator::index = 1;
    startGame();
    root().historyMode = true;
    Level::gameMode = c.gameRunning;
    Level::gameModeID = c.gameID;
    // Drops the calls made during start-up, so the comparison at the end sees only those of the
    // click.
    callLog.clear();
    ASSERT_TRUE(clickBack);
    clickBack(nullptr);
    frames(2);
    EXPECT_EQ(activeName(), c.scene);
    EXPECT_FALSE(root().historyMode);
    EXPECT_FALSE(Level::gameMode);
    // The whole list is compared, so an extra call or another order of the stops fails too. The
    // calls are the same for both target scenes.
    EXPECT_EQ(callLog, (std::vector<std::string>{"effect:ClickButton", "stop:4", "stop:2", "stop:1"}));
  }
}

TEST_F(GameRoot, GameModeIsClearedOnTheWayToTheMenuToo) {
  for (int g = 5; g < 10; ++g) win(g);  // chapter 1 won, chapter 0 not
  startGame();
  // Chapter 0 is not won, so the first click leads to "Menu" although a game is running. gameMode
  // is not set again afterwards: the second click works with what the first one left.
  SubMenuCreator::index = 0;
  Level::gameMode = true;
  clickBack(nullptr);
  frames(2);
  ASSERT_EQ(activeName(), "Menu");
  // Later, in chapter 1's sub-menu with no game running, back leads to "Menu".
  SubMenuCreator::index = 1;
  clickBack(nullptr);
  frames(2);
  EXPECT_EQ(activeName(), "Menu");
}

TEST_F(GameRoot, LanguageClickOpensThePanelOverTheBlockedMenu) {
  startGame();
  clickLanguage(nullptr);
  // Checked before a frame has run: the click itself blocks the buttons underneath, without
  // waiting for the panel to load.
  EXPECT_FALSE(SubMenuButton::canRaycast);
  frames(2);
  eng::Scene* active = engine->scenes().active();
  EXPECT_NE(active->find("LenguageMarker"), nullptr);
  EXPECT_EQ(engine->scenes().byName("Lenguage"), nullptr) << "merged into the scene underneath";
}

TEST_F(GameRoot, WrongAnswersBuzzAndFlashGoodOnesScore) {
  win(0);
  startGame();
  test::TestLevel* lv = playGame(0);
  callLog.clear();
  lv->Answer(true);
  lv->Answer(false);
  lv->AddScore(5);
  // A good answer gives one sound, a wrong one gives a sound and then the flash, and adding five
  // points gives one sound, not five.
  EXPECT_EQ(callLog, (std::vector<std::string>{"effect:ScorePoints", "effect:DuckError", "flash", "effect:ScorePoints"}));
}

}  // namespace
