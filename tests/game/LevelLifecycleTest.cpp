/*
 * Drives levels through their whole life: transition screen, play, scoring, end, restart and the
 * way out to another scene. Tests load a game, usually with playGame, and read the counters of the
 * TestLevel it returns to see which stages ran. A game not yet won waits on the transition screen
 * until pressPlayAndWait, while win() called beforehand lets free play begin at once. Side effects
 * such as sounds and animations are looked up with count or callLog, and EventCount tallies the
 * static level events. Those events outlive a single level, so counters are scoped to the steps
 * they measure.
 */
#include "tests/game/GameCoreFixture.h"

#include "engine/ui/Image.h"

namespace {

using LevelLifecycle = test::GameCore;

/// Counts the raises of one static level event for the life of the counter.
struct EventCount {
  // The event is static and outlasts the counter, so the subscription has to be taken back in the
  // destructor.
  Level::LevelEvent& event;
  int n = 0;
  std::vector<int> scores;  // the level's score as each listener saw it
  explicit EventCount(Level::LevelEvent& e) : event(e) {
    // The counter's address is both the subscription key and what the lambda writes through, so a
    // counter must stay where it was built and not be copied.
    event.subscribe(this, [this](Level* l) {
      ++n;
      // Read at the moment of the raise, so it can differ from the score once the call has
      // finished. A null level is recorded as 0.
      scores.push_back(l ? l->score : 0);
    });
  }
  // Must pass the same address that subscribe was given. If the handler stayed behind, the next
  // raise would write into a destroyed counter.
  ~EventCount() { event.unsubscribe(static_cast<const void*>(this)); }
};

TEST_F(LevelLifecycle, FirstPlayShowsTheTransitionScreenUntilPlayIsPressed) {
  startGame();
  // Subscribed before the game loads, because OnTransition is raised during playGame.
  EventCount transitions(Level::OnTransition), startsRaised(Level::OnStart);
  test::TestLevel* lv = playGame(0);
  ASSERT_NE(lv, nullptr);
  EXPECT_TRUE(Level::gameMode);
  EXPECT_EQ(GameTransition::characters, Characters::Nilo);
  EXPECT_EQ(transitions.n, 1);
  EXPECT_TRUE(lv->transitionMode);
  EXPECT_TRUE(root().baseTransition->activeSelf());
  EXPECT_TRUE(root().transitionIcon->activeSelf());
  EXPECT_TRUE(lv->sawContainer);
  // The first child of the background holds the picture belonging to the current game: one child
  // while the screen waits, none once play has started.
  eng::Object& content = *root().transitionBackground->child(0);
  EXPECT_EQ(content.childCount(), 1u);
  EXPECT_EQ(count("narration:Transition0"), 1);
  // The narration is missing from the set: the play button still grows, after the fallback.
  EXPECT_FLOAT_EQ(lv->transitionSeconds, Main::kFallbackTransitionSeconds);
  EXPECT_TRUE(eng::log::contains("Transition narration \"Transition0\" of game 0 is not in the \"en\" set"));

  frames(30);  // the screen has grown in and waits for the child
  EXPECT_EQ(root().transitionBackground->transform().localScale(), eng::Vec3::one());
  EXPECT_EQ(lv->starts, 0);
  EXPECT_EQ(lv->updates, 0);
  EXPECT_EQ(count("state:GrowButtAnim"), 0);
  // At 60 frames a second, these 100 and the 30 before them make about 2.2 s, just past the
  // fallback length.
  frames(100);  // past 2 s of narration
  EXPECT_EQ(count("state:GrowButtAnim"), 1);

  ASSERT_TRUE(pressPlayAndWait(*lv));
  frames(1);
  EXPECT_FALSE(lv->transitionMode);
  EXPECT_EQ(lv->starts, 1);
  EXPECT_EQ(startsRaised.n, 1);
  EXPECT_FALSE(root().transitionIcon->activeSelf());
  EXPECT_EQ(content.childCount(), 0u) << "the game's transition picture is deleted when play starts";
  EXPECT_GT(lv->updates, 0);
  EXPECT_EQ(count("background:Music0"), 1);
  EXPECT_EQ(count("narration:Instruction0"), 1);
  EXPECT_EQ(count("particles:0"), 1);
}

TEST_F(LevelLifecycle, TransitionSecondsIsTheLengthOfThePlayingNarration) {
  // Must be in place before the game loads, since the level takes the length when it starts its
  // narration.
  narrationLengths["Transition2"] = 3.5f;
  startGame();
  test::TestLevel* lv = playGame(2);
  EXPECT_FLOAT_EQ(lv->transitionSeconds, 3.5f);
  frames(150);  // 2.5 s: not yet
  EXPECT_EQ(count("state:GrowButtAnim"), 0);
  // 150 + 70 = 220 frames, about 3.7 s, so the button has to grow between 2.5 s and there, around
  // the 3.5 s of narration.
  frames(70);
  EXPECT_EQ(count("state:GrowButtAnim"), 1);
}

TEST_F(LevelLifecycle, ReplayOfAWonSceneSkipsTheTransitionOutsideStoryModeOnly) {
  win(1);
  startGame();
  for (bool story : {false, true}) {
    SCOPED_TRACE(story ? "story mode" : "free play");
    // Set before playGame, because the level decides while loading whether to show the transition.
    root().historyMode = story;
    EventCount transitions(Level::OnTransition);
    test::TestLevel* lv = playGame(1);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(transitions.n, story ? 1 : 0);
    EXPECT_EQ(lv->transitionMode, story);
    EXPECT_EQ(lv->starts, story ? 0 : 1);
    EXPECT_EQ(root().baseTransition->activeSelf(), story);
  }
}

TEST_F(LevelLifecycle, IterationsFivePlaysSixStagesAndEndsOnTheSixthNext) {
  // With the scene already won, playGame goes straight into play and Next can be called without
  // pressing the button.
  win(0);
  startGame();
  test::TestLevel* lv = playGame(0);
  EventCount nextRaised(Level::OnNext);
  for (int call = 1; call <= 5; ++call) {
    lv->Next();
    EXPECT_EQ(lv->currentLevel, call);
    EXPECT_FALSE(lv->gameFinished);
  }
  // The stages are numbered 0 to 5. The sixth call finds no stage left, so it finishes the game:
  // currentLevel stays 5 and the level's own nexts count stays 5, though OnNext is raised a sixth
  // time.
  lv->Next();
  EXPECT_TRUE(lv->gameFinished);
  EXPECT_TRUE(lv->victory);
  EXPECT_EQ(lv->currentLevel, 5);
  EXPECT_EQ(lv->nexts, 5);
  EXPECT_EQ(nextRaised.n, 6);
}

TEST_F(LevelLifecycle, AddScoreClampsTheScoreAndCongratulatesEveryGap) {
  win(0);
  startGame();
  test::TestLevel* lv = playGame(0);
  struct Case {
    const char* name;
    int startScore, startGap;
    std::vector<int> adds;
    std::vector<int> seen;  // score seen by OnScore listeners, per call
    int score, gap, congrats;
  };
  // Listeners see the raw sum, and the score is clamped at 0 afterwards: 5 - 10 is seen as -5 and
  // stored as 0. The gap is not clamped, so it ends at -10. It goes back to 0 when congratulations
  // are given, which is why 50 leaves no 10 over. In the last row it runs 30, 20, 30, 40, and only
  // the final step congratulates.
  const Case cases[] = {
      {"negative below zero", 5, 0, {-10}, {-5}, 0, -10, 0},
      {"four tens", 0, 0, {10, 10, 10, 10}, {10, 20, 30, 40}, 40, 0, 1},
      {"one fifty drops the surplus", 0, 0, {50}, {50}, 50, 0, 1},
      {"a loss delays the next", 0, 30, {-10, 10, 10}, {-10, 10, 20}, 20, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lv->score = c.startScore;
    lv->currentGap = c.startGap;
    // New counters for each row, while the level itself is reused with its score and gap
    // overwritten.
    EventCount scored(Level::OnScore), congrats(Level::OnCongrats);
    for (int v : c.adds) lv->AddScore(v);
    EXPECT_EQ(scored.scores, c.seen);
    EXPECT_EQ(lv->score, c.score);
    EXPECT_EQ(lv->currentGap, c.gap);
    EXPECT_EQ(congrats.n, c.congrats);
  }
}

}  // namespace

namespace {

TEST_F(LevelLifecycle, LostGameStillShowsTheEndAndOpensAndSavesAJigsawFlag) {
  startGame();
  test::TestLevel* lv = playGame(3);
  ASSERT_TRUE(pressPlayAndWait(*lv));
  const int savesBefore = saves;
  lv->End(false);
  EXPECT_TRUE(lv->endPopUp->activeSelf());
  EXPECT_EQ(count("endColor:3"), 1);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("effect:WinGame"), 1);
  EXPECT_EQ(lv->ends, 1);
  // The flag index is not the game ID: game 3 opens flag 6 here, while game 0 opens flag 0 in the
  // developer keys test.
  EXPECT_TRUE((*profile.puzzleLock)[6]);
  EXPECT_EQ(count("puzzleAnim"), 1);
  EXPECT_FALSE(Level::gameMode);
  // The flag reaches the file at once: after a lost game no other save comes.
  EXPECT_EQ(saves, savesBefore + 1);
  const int updates = lv->updates;
  frames(3);
  EXPECT_EQ(lv->updates, updates) << "no play after the end";

  lv->GoSubMenu();  // a lost game records no win
  EXPECT_TRUE(wins.empty());
  EXPECT_EQ(saves, savesBefore + 1);
}

TEST_F(LevelLifecycle, RestartPlaysAgainAtOnceWithoutTransition) {
  startGame();
  test::TestLevel* lv = playGame(0);
  ASSERT_TRUE(pressPlayAndWait(*lv));
  // Score, gap, stage and the finished flag are all moved off their starting values first, so the
  // zeros checked after Restart prove a reset.
  lv->AddScore(30);
  lv->Next();
  lv->End(true);
  EventCount restarted(Level::OnRestart), transitions(Level::OnTransition), startsRaised(Level::OnStart);
  // Cleared so that the list compared below holds only what Restart itself calls, in order.
  callLog.clear();
  lv->Restart();
  EXPECT_EQ(lv->score, 0);
  EXPECT_EQ(lv->currentLevel, 0);
  EXPECT_EQ(lv->currentGap, 0);
  EXPECT_FALSE(lv->gameFinished);
  EXPECT_FALSE(lv->endPopUp->activeSelf());
  EXPECT_EQ(lv->restarts, 1);
  EXPECT_EQ(restarted.n, 1);
  // Neither count can be negative, so a sum of 0 means that neither event was raised.
  EXPECT_EQ(transitions.n + startsRaised.n, 0);
  EXPECT_EQ(lv->starts, 1);
  // Restart leaves victory and gameMode as End(true) set them, yet updates run again, as the last
  // check shows.
  EXPECT_TRUE(lv->victory);
  EXPECT_FALSE(Level::gameMode);
  EXPECT_EQ(callLog, (std::vector<std::string>{"effect:ClickButton", "stop:4", "stop:1", "background:Music0", "sideMenuStart"}));
  const int updates = lv->updates;
  frames(2);
  EXPECT_GT(lv->updates, updates);
}

TEST_F(LevelLifecycle, GoSubMenuLeadsToTheNextSceneTheSubMenuOrTheMenu) {
  struct Case {
    const char* name;
    int gameID;
    std::vector<int> won;
    bool story;
    std::string scene;
    int buttonIndex;
  };
  // Game 2 is followed by "Bonding", the scene of game 3, so winning 3 is what sends free play to
  // the submenu instead. Story mode moves on regardless. Games 4 and 9 close their chapters and
  // lead to the menu.
  const Case cases[] = {
      {"next scene never won", 2, {}, false, "Bonding", 1},
      {"next scene won, free play", 2, {3}, false, "SubMenu", -1},
      {"next scene won, story mode", 2, {3}, true, "Bonding", 1},
      {"closing scene, whatever the flags", 4, {0, 1, 2, 3}, false, "Menu", -1},
      {"closing scene in story mode", 9, {}, true, "Menu", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile = User{};
    for (int g : c.won) win(g);
    // No row expects 0, so an index that GoSubMenu failed to set would show up.
    SubMenuCreator::buttonIndex = 0;
    startGame();
    root().historyMode = c.story;
    test::TestLevel* lv = playGame(c.gameID);
    ASSERT_NE(lv, nullptr);
    // None of the rows has won its own game, so each one has to pass through the transition
    // screen.
    ASSERT_TRUE(pressPlayAndWait(*lv));
    lv->End(true);
    // Subscribed after End, so the single raise counted here comes from GoSubMenu.
    EventCount ended(Level::OnEnd);
    lv->GoSubMenu();
    EXPECT_EQ(ended.n, 1);
    EXPECT_FALSE(lv->endPopUp->activeSelf());
    frames(2);
    EXPECT_EQ(activeName(), c.scene);
    EXPECT_EQ(SubMenuCreator::buttonIndex, c.buttonIndex);
    ASSERT_FALSE(wins.empty());
    EXPECT_EQ(wins.back(), std::string(kGameSceneNames[static_cast<std::size_t>(c.gameID)]) + ":1");
    // Emptied so that the next row cannot pass on a win recorded by this one.
    wins.clear();
  }
}

TEST_F(LevelLifecycle, BackKeyIsIgnoredDuringTheTransitionAndLeavesDuringPlay) {
  startGame();
  test::TestLevel* lv = playGame(0);
  ASSERT_TRUE(lv->transitionMode);
  engine->input().tapKey(eng::Key::Escape);
  // The same three frames are enough for the key to leave the game further down, so still being in
  // "Labyrinth" here means that it was ignored.
  frames(3);
  ASSERT_EQ(activeName(), "Labyrinth");
  EXPECT_EQ(count("sideMenuEnd"), 0);

  ASSERT_TRUE(pressPlayAndWait(*lv));
  engine->input().tapKey(eng::Key::Escape);
  frames(3);
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_EQ(count("sideMenuEnd"), 1);
  EXPECT_FALSE(Level::gameMode);
}

TEST_F(LevelLifecycle, DeveloperKeysWorkOnlyWithDev) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "a child at a keyboard");
    engine->settings().developer = dev;
    // A fresh profile in each pass brings the transition screen back, which S needs to have
    // something to skip.
    profile = User{};
    startGame();
    test::TestLevel* lv = playGame(0);
    engine->input().tapKey(eng::Key::S);
    frames(2);
    EXPECT_EQ(lv->transitionMode, !dev);
    EXPECT_EQ(root().baseTransition->activeSelf(), !dev);
    // Skipping with S clears the game's picture just as pressing play does.
    EXPECT_EQ(root().transitionBackground->child(0)->childCount(), dev ? 0u : 1u);
    EXPECT_EQ(lv->starts, dev ? 1 : 0);
    if (!dev) {
      // Without developer mode S did nothing, so the game must be started the ordinary way before
      // W can be tried.
      ASSERT_TRUE(pressPlayAndWait(*lv));
    }
    engine->input().tapKey(eng::Key::W);
    frames(2);
    // In developer mode W finishes the game and opens its jigsaw flag. Otherwise the game simply
    // goes on.
    EXPECT_EQ(lv->gameFinished, dev);
    EXPECT_EQ(lv->starts, 1) << "S skips the transition only once";
    EXPECT_EQ((*profile.puzzleLock)[0], dev);
  }
}

}  // namespace

namespace {

TEST_F(LevelLifecycle, AGameOfNoChapterShowsItsTransitionAndGoesBackToTheMenu) {
  // A game ID of -1 marks a game outside the chapters. Its scene has to be in the build list
  // before it can be loaded by name.
  buildList().add("Battleships", [](eng::Scene&) { test::buildTestLevel(-1); });
  startGame();
  // With a single entry in the list, the praise that gets played is known in advance.
  root().GoodLevelVoice = {"Praise"};
  // A copy, not a reference, so the comparison after End can notice any flag that changed.
  const std::vector<bool> flags = *profile.puzzleLock;
  ManagerScenes::LoadScene("Battleships");
  frames(2);
  test::TestLevel* lv = level();
  ASSERT_NE(lv, nullptr);
  EXPECT_TRUE(lv->transitionMode);
  ASSERT_TRUE(pressPlayAndWait(*lv));
  lv->End(true);
  EXPECT_EQ(count("narration:Praise"), 1);
  EXPECT_EQ(count("puzzleAnim"), 0);
  EXPECT_EQ(*profile.puzzleLock, flags);
  lv->GoSubMenu();
  EXPECT_EQ(wins, std::vector<std::string>{"Battleships:1"});
  frames(2);
  EXPECT_EQ(activeName(), "Menu");
}

TEST_F(LevelLifecycle, AGameWithoutTheRootStillReachesPlay) {
  // Puts the level in the first slot of the build list, so the engine starts right in it and no
  // earlier scene gets to create the game root.
  buildList().set(0, "Labyrinth", [](eng::Scene&) { test::buildTestLevel(0); });
  engine->start();
  frames(20);
  test::TestLevel* lv = level();
  ASSERT_NE(lv, nullptr);
  EXPECT_FALSE(lv->transitionMode) << "no transition screen to wait for";
  EXPECT_EQ(lv->starts, 1);
  EXPECT_GT(lv->updates, 0);
  EXPECT_TRUE(eng::log::contains("Game 0 runs without the game root"));
}

}  // namespace

namespace {

TEST_F(LevelLifecycle, AGameWithoutItsOwnTransitionPictureShowsTheSharedOneNotThePreviousGames) {
  // The maze's place gets a game with a picture of its own on the shared transition screen.
  buildList().set(1, std::string(kGameSceneNames[0]), [](eng::Scene&) {
    test::buildTestLevel(0);
    eng::Object* go = eng::Engine::current().scenes().active()->find("Level");
    // The picture and colour are set while the scene is being built, so the level has them when it
    // fills the transition screen.
    Level* lv = go->get<test::TestLevel>();
    lv->transitionBg = "presentation/star";
    lv->transitionColor = {1, 0, 0, 1};
  });
  startGame();
  auto shown = [this] { return root().transitionBackground->get<eng::Image>(); };
  ASSERT_NE(playGame(0), nullptr);
  EXPECT_EQ(shown()->sprite, "presentation/star");
  EXPECT_EQ(shown()->color, (eng::Color{1, 0, 0, 1}));
  ASSERT_NE(playGame(1), nullptr);  // a game that sets no picture
  // The background belongs to the root and is shared between games. A level with no picture must
  // therefore write back the default sprite and white, or the star and its red tint from game 0
  // would remain.
  EXPECT_EQ(shown()->sprite, "presentation/transition_bg");
  EXPECT_EQ(shown()->color, eng::Color::white());
}

}  // namespace
