/*
 * Checks a finish screen built by hand: the text and voice of each outcome, the restart press, and
 * what is left when no level is given. buildFinishScreen wires the screen under a separate root
 * and returns it before a frame has run, so the tests set FinishScreen::level first and let one
 * frame pass before they look. That level is static and outlives a screen, which is why one test
 * assigns it in each round and the other resets it.
 */
#include "menus/FinishScreen.h"
#include "tests/game/PresentationFixture.h"

namespace {

using FinishScreens = test::Presentation;

/// A finish screen with its two texts and its restart control, under a root of its own.
Menu::FinishScreen& buildFinishScreen() {
  eng::Object& root = eng::Object::create("FinishRoot");
  eng::Object& win = eng::Object::create("Win", &root);
  eng::Object& lose = eng::Object::create("Lose", &root);
  eng::Object& restart = eng::Object::create("Restart", &root);
  eng::Object& screen = eng::Object::create("Screen", &root);
  Menu::FinishScreen& f = screen.add<Menu::FinishScreen>();
  f.subsceneParent = root;
  f.winText = win;
  f.loseText = lose;
  f.restartControl = restart;
  f.winAudio = "WinVoice";
  f.loseAudio = "LoseVoice";
  return f;
}

TEST_F(FinishScreens, ShowsTheOutcomeAndRestartRemovesTheScreen) {
  startGame();
  test::TestLevel* lv = playing(0);
  ASSERT_NE(lv, nullptr);
  for (const bool won : {true, false}) {
    lv->End(won);
    Menu::FinishScreen::level = *lv;
    Menu::FinishScreen& f = buildFinishScreen();
    // The screen is a child of this root and goes with it, so f must not be touched after the
    // restart has taken effect; the Ref can still be asked.
    eng::Ref<eng::Object> root = f.subsceneParent;
    frames(1);
    EXPECT_EQ(count(won ? "narration:WinVoice" : "narration:LoseVoice"), 1);
    EXPECT_EQ(f.winText->activeSelf(), won);
    EXPECT_EQ(f.loseText->activeSelf(), !won);
    const int restarts = lv->restarts;
    f.RestartCallback();
    EXPECT_EQ(lv->restarts, restarts + 1);
    EXPECT_TRUE(root) << "still there in the frame of the press";
    frames(2);
    EXPECT_FALSE(root);
  }
}

TEST_F(FinishScreens, WithoutALevelOnlyTheWayBackIsOffered) {
  startGame();
  Menu::FinishScreen::level.reset();
  Menu::FinishScreen& f = buildFinishScreen();
  frames(1);
  EXPECT_EQ(eng::log::count("no level was given"), 1);
  EXPECT_FALSE(f.restartControl->activeSelf());
  EXPECT_FALSE(f.winText->activeSelf());
  f.RestartCallback();  // a press that slipped through changes nothing
  frames(1);
  EXPECT_TRUE(f.subsceneParent);
  f.ReturnCallback();
  ASSERT_TRUE(framesUntil([&] { return activeName() == "Menu"; }, 5));
}

}  // namespace
