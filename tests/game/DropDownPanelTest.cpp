// The drop-down panel (Desplegable), played with a finger: its faces in the menus and in play,
// the glides, the entries, the way back, and the switch between the two menu styles.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/seams/SideMenu.h"
#include "menus/ParentalControl.h"
#include "tests/game/NavigationFixture.h"

namespace {

// The constructor picks the menu style before a test body can call startAt, so the first scene
// already comes up with the drop-down panel. The path helpers let a test compare an entry under
// Buttons with the place it should rest on under Places.
class DropDownPanel : public test::Navigation {
 protected:
  DropDownPanel() { useMenu(MenuStyle::DropDown); }
  // Dereferences the instance unchecked, so a scene with the panel must have been started before
  // this is called.
  Desplegable& panel() { return *Desplegable::Instance(); }
  // Anchored positions count from each object's own anchors. Comparing a button with its place
  // therefore relies on both being anchored alike.
  eng::Vec2 at(const std::string& path) { return eng::RectTransform::of(*find(path)).anchoredPosition(); }
  static std::string button(const std::string& name) { return "DropDown/Buttons/" + name; }
  static std::string place(const std::string& name) { return "DropDown/Places/" + name + "Place"; }
  /// Where the backing tab's right end lies.
  float panelEnd() { return at(button("Background")).x; }
};

TEST_F(DropDownPanel, MenusShowTheFoldedOptionsAndOptionsUnfoldsAndFoldsTheRow) {
  startAt("Menu");
  ASSERT_EQ(Desplegable2::Instance(), nullptr) << "one menu at a time";
  ASSERT_TRUE(panel().resized()) << "sized once the grid was measured";
  EXPECT_TRUE(shown(button("Options")));
  for (const char* b : {"Return", "Language", "Sound", "Parents"}) EXPECT_FALSE(shown(button(b))) << b;
  EXPECT_EQ(find(button("Language/Label"))->get<eng::Text>()->text, "EN");
  // Measured before the first tap. It serves twice: as the reference for the margin beyond the
  // last entry, and for the check that folding brings the tab back.
  const float folded = panelEnd();
  EXPECT_GT(folded, at(button("Options")).x) << "the tab ends beyond the options button";

  tap(button("Options"));
  EXPECT_FALSE(panel().collapsed);
  // The extra 0.05 s lets the glide finish although time moves in whole frames; without it an
  // entry could be read just short of its place.
  seconds(panel().moveDuration + 0.05);
  for (const char* b : {"Language", "Sound", "Parents"}) {
    ASSERT_TRUE(shown(button(b))) << b;
    EXPECT_NEAR(at(button(b)).x, at(place(b)).x, 0.5f) << b << " rests on its place";
  }
  EXPECT_LT(at(button("Language")).x, at(button("Sound")).x);
  EXPECT_LT(at(button("Sound")).x, at(button("Parents")).x);
  // Compares the gap between the tab's end and the last visible button: Options when folded,
  // Parents when unfolded. If the folded tab ended 60 beyond Options, it must now end 60 beyond
  // Parents. Options is read again here, so the check also relies on that button standing still.
  EXPECT_NEAR(panelEnd() - at(button("Parents")).x, folded - at(button("Options")).x, 0.5f)
      << "the tab stretches to the last entry with the same margin";

  tap(button("Options"));
  // Six frames must fall inside the glide. An entry switched off at the tap itself, instead of at
  // the end of its way back, would fail the next check.
  frames(6);
  EXPECT_TRUE(shown(button("Sound"))) << "the entries glide back before they go";
  seconds(panel().moveDuration);
  for (const char* b : {"Language", "Sound", "Parents"}) EXPECT_FALSE(shown(button(b))) << b;
  EXPECT_TRUE(panel().collapsed);
  EXPECT_NEAR(panelEnd(), folded, 0.5f);
}

TEST_F(DropDownPanel, PlayShowsOnlyReturnAndTheEndBringsBackOptionsThatUnfoldAtOnce) {
  buildGames({5});
  buildList().set(7, "", {});  // the chapter's second game not built: the story comes back to the menu
  startAt("Menu");
  tap(button("Options"));  // left unfolded when the game starts
  tap("Chapter1");
  ASSERT_TRUE(waitScene("Tracing", 60));
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  // The predicate runs every frame, also while no level may be there yet, so level() is tested
  // before it is used.
  ASSERT_TRUE(framesUntil([&] { return level() && !level()->transitionMode; }, 60));
  frames(2);
  EXPECT_TRUE(panel().inGame);
  EXPECT_TRUE(shown(button("Return")));
  for (const char* b : {"Options", "Language", "Sound", "Parents"}) EXPECT_FALSE(shown(button(b))) << b;
  seconds(panel().moveDuration + 0.15);
  // panelEnd() is the x of Background, the same value the second term starts from. What is
  // compared is therefore the return button's x with that of its place, within half a unit.
  EXPECT_NEAR(panelEnd() - at(button("Return")).x, at(button("Background")).x - at(place("Return")).x, 0.5f);

  tap("WinButton");
  ASSERT_TRUE(level()->gameFinished);
  tap("EndPopUp/Continue");
  // Checked before the wait for the menu: the Continue press itself ends the in-game face, not the
  // arrival of the next scene.
  EXPECT_FALSE(panel().inGame);
  EXPECT_TRUE(shown(button("Options")));
  EXPECT_FALSE(shown(button("Return")));
  ASSERT_TRUE(waitScene("Menu", 60));
  // The row was unfolded when the game began. Had that state survived the game, this tap would
  // fold the row and leave collapsed true.
  tap(button("Options"));
  EXPECT_FALSE(panel().collapsed) << "the first press after a game unfolds";
}

TEST_F(DropDownPanel, SoundEntryFlipsTheMuteShowsItAndSavesIt) {
  // Set before startAt, because the sprite must show the stored value before anything has been
  // pressed.
  profile.Muted = true;
  startAt("Menu");
  EXPECT_EQ(find(button("Sound"))->get<eng::Image>()->sprite, "menus/sound_off") << "the stored mute from the start";
  tap(button("Options"));
  seconds(panel().moveDuration + 0.05);
  // The profile starts muted, so the first press must give false and the second true. The second
  // round proves that the entry toggles and does not merely unmute.
  for (bool expectMuted : {false, true}) {
    const int before = saves;
    tap(button("Sound"));
    EXPECT_EQ(muted, expectMuted);
    EXPECT_EQ(profile.Muted, expectMuted);
    // One save for each press: neither a missing save nor a doubled one passes.
    EXPECT_EQ(saves, before + 1);
    EXPECT_EQ(find(button("Sound"))->get<eng::Image>()->sprite, expectMuted ? "menus/sound_off" : "menus/sound_on");
  }
}

TEST_F(DropDownPanel, LanguageEntryOpensTheLanguagePanelAndTheLabelFollowsTheChoice) {
  startAt("Menu");
  tap(button("Options"));
  seconds(panel().moveDuration + 0.05);
  tap(button("Language"));
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 10));
  EXPECT_FALSE(SubMenuButton::canRaycast);
  tap("Lenguage/Board/Language_ko");
  // Profile and label are read before the wait for the scene, so both must follow the choice
  // itself, not the reload.
  EXPECT_EQ(profile.Language, "ko");
  EXPECT_EQ(find(button("Language/Label"))->get<eng::Text>()->text, "KO");
  ASSERT_TRUE(waitScene("Menu", 30));
  frames(2);
  EXPECT_TRUE(shown(button("Options"))) << "the panel outlives the reload";
}

TEST_F(DropDownPanel, ParentsEntryOpensTheGateAndFoldsTheRow) {
  startAt("Menu");
  tap(button("Options"));
  seconds(panel().moveDuration + 0.05);
  tap(button("Parents"));
  // Folding is expected right after the tap, while the gate may take up to 30 frames to open.
  EXPECT_TRUE(panel().collapsed);
  ASSERT_TRUE(framesUntil([&] { return ParentalControl::parentalControlOpened; }, 30)) << "the gate comes first";
}

TEST_F(DropDownPanel, ReturnStopsEverySoundAndLeavesForTheMenu) {
  buildGames({5});
  startAt("Menu");
  tap("Chapter1");
  ASSERT_TRUE(waitScene("Tracing", 60));
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil([&] { return level() && !level()->transitionMode; }, 60));
  // Drops what starting the game has logged, so each count of 1 below belongs to the return press
  // alone.
  callLog.clear();
  tap(button("Return"));
  for (const char* stop : {"stop:1", "stop:2", "stop:4"}) EXPECT_EQ(count(stop), 1) << stop;
  EXPECT_TRUE(shown(button("Options")));
  EXPECT_FALSE(shown(button("Return")));
  ASSERT_TRUE(waitScene("Menu", 30));
  EXPECT_TRUE(wins.empty()) << "leaving is no win";
}

// The return button loaded "Menu" without the root's back handling: story mode stayed on, so
// the next chapter chosen played as a story from its first scene even when it was won.
TEST_F(DropDownPanel, RegressionReturnEndsStoryMode) {
  buildGames({15});
  // Games 15 to 19 are the five of the chapter at index 3, counting from 0 (15 / 5 = 3). Winning
  // all of them sets up the finished chapter.
  for (int g = 15; g < 20; ++g) win(g);
  SubMenuCreator::index = 3;
  startAt("SubMenu");
  EXPECT_TRUE(shown(button("Return"))) << "the sub-menu's way back";
  tap("Story");
  ASSERT_TRUE(root().historyMode);
  ASSERT_TRUE(waitScene("Memory", 30)) << activeName();
  frames(2);
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil([&] { return !level()->transitionMode; }, 60));
  // Both story flags must be seen true first, or finding them false after the return would prove
  // nothing.
  ASSERT_TRUE(Level::gameMode);
  tap(button("Return"));
  EXPECT_FALSE(root().historyMode);
  EXPECT_FALSE(Level::gameMode);
  ASSERT_TRUE(waitScene("Menu", 30));
}

TEST_F(DropDownPanel, GalleryBackKeyLeavesByTheReturnButton) {
  startAt("Puzzle");
  frames(2);
  EXPECT_TRUE(shown(button("Return")));
  engine->input().tapKey(eng::Key::Escape);
  frames(1);
  ASSERT_TRUE(waitScene("Menu", 30));
  EXPECT_TRUE(shown(button("Options")));
}

TEST_F(DropDownPanel, StyleSwitchesBothWaysAndTheMenuPutAsideIgnoresTheGame) {
  startAt("Menu");
  // Writing menuStyle only states the wish; ApplyMenuStyle acts on it and MenuStyleInUse reports
  // the result. The side menu may take some frames to appear, hence the wait.
  root().menuStyle = MenuStyle::Side;  // as the parents' corner does
  menus::ApplyMenuStyle();
  ASSERT_TRUE(framesUntil([&] { return Desplegable2::Instance() != nullptr; }, 10));
  frames(2);
  EXPECT_EQ(menus::MenuStyleInUse(), MenuStyle::Side);
  EXPECT_FALSE(shown(button("Options")));
  EXPECT_TRUE(shown("Desplegable/Options"));
  // Announces a game by hand, with no level behind it. Only the menu in use may turn to its
  // in-game face.
  seams::sideMenu().OnStartLevel(nullptr);
  EXPECT_FALSE(panel().inGame) << "the panel put aside does not follow the game";
  EXPECT_TRUE(shown("Desplegable/Back"));

  root().menuStyle = MenuStyle::DropDown;
  menus::ApplyMenuStyle();
  frames(1);
  EXPECT_EQ(menus::MenuStyleInUse(), MenuStyle::DropDown);
  EXPECT_FALSE(shown("Desplegable/Back"));
  EXPECT_TRUE(shown(button("Options"))) << "taken up again, folded";
  // The side menu was put aside while it showed Back. Taking it up again must lead to Options, not
  // resume the face it was left with.
  root().menuStyle = MenuStyle::Side;
  menus::ApplyMenuStyle();
  seconds(0.5);
  EXPECT_TRUE(shown("Desplegable/Options")) << "the side menu comes back folded";
  EXPECT_FALSE(shown("Desplegable/Back"));
}

}  // namespace
