// The side menu (Desplegable2): its faces, glides, sound button and language label.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/NavigationFixture.h"

namespace {

class SideMenu : public test::Navigation {
 protected:
  Desplegable2& menu() { return *Desplegable2::Instance(); }
  eng::Vec2 at(const std::string& path) { return eng::RectTransform::of(*find(path)).anchoredPosition(); }
};

TEST_F(SideMenu, OptionsUnfoldAndFoldAgainFadingOnTheWayBack) {
  startAt("Menu");
  const eng::Vec2 options = at("Desplegable/OptionsPlace");
  tap("Desplegable/Options");
  seconds(menu().speed + 0.05);
  EXPECT_FALSE(menu().collapsed);
  EXPECT_TRUE(shown("Desplegable/Language"));
  EXPECT_TRUE(shown("Desplegable/Sound"));
  EXPECT_NEAR(at("Desplegable/Sound").y, at("Desplegable/SoundPlace").y, 0.01f) << "lands exactly on its place";

  tap("Desplegable/Options");
  frames(6);
  const float alpha = find("Desplegable/Sound")->get<eng::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.f);
  EXPECT_LT(alpha, 1.f) << "the folding buttons fade on their way";
  seconds(menu().speed);
  EXPECT_TRUE(menu().collapsed);
  EXPECT_FALSE(shown("Desplegable/Sound"));
  EXPECT_FALSE(shown("Desplegable/Language"));
  EXPECT_NEAR(at("Desplegable/Sound").y, options.y, 0.01f);
}

TEST_F(SideMenu, EndOfAGameShowsNothingForAMomentThenTheFoldedOptions) {
  startAt("Menu");
  menu().OnStartLevel(nullptr);
  frames(1);
  ASSERT_TRUE(shown("Desplegable/Back"));
  menu().OnEndLevel(nullptr);
  seconds(0.35);
  for (const char* b : {"Desplegable/Back", "Desplegable/Options", "Desplegable/Sound", "Desplegable/Language"})
    EXPECT_FALSE(shown(b)) << b;
  seconds(0.1);
  EXPECT_TRUE(shown("Desplegable/Options"));
  EXPECT_TRUE(menu().collapsed);
  tap("Desplegable/Options");
  EXPECT_FALSE(menu().collapsed) << "the next options press unfolds";
}

// A scene load takes a frame or two: the next transition screen (or sub-menu) used to get the
// options button when the old 0.4 s wait ran out over it.
TEST_F(SideMenu, RegressionPendingShowMenuIsCancelledByALaterStateChange) {
  startAt("Menu");
  struct Case {
    const char* name;
    void (Desplegable2::*then)(Level*);
    bool backShown;
  };
  for (const Case& c : {Case{"transition", &Desplegable2::OnTransitionLevel, false}, Case{"start", &Desplegable2::OnStartLevel, true}}) {
    menu().OnEndLevel(nullptr);
    frames(3);
    (menu().*c.then)(nullptr);
    EXPECT_FALSE(menu().showMenuPending()) << c.name;
    seconds(0.6);
    EXPECT_FALSE(shown("Desplegable/Options")) << c.name << ": no options over the new state";
    EXPECT_EQ(shown("Desplegable/Back"), c.backShown) << c.name;
  }
}

TEST_F(SideMenu, BackButtonTakesTheCurrentCharactersLookAndTheMenusLookAfterwards) {
  startAt("Menu");
  for (int c = 0; c < 6; ++c) {
    GameTransition::characters = static_cast<Characters>(c);
    menu().OnStartLevel(nullptr);
    EXPECT_EQ(find("Desplegable/Back")->get<eng::Image>()->sprite, "menus/back_" + std::to_string(c));
  }
  menu().OnEndLevel(nullptr);
  seconds(0.5);
  EXPECT_EQ(find("Desplegable/Back")->get<eng::Image>()->sprite, "menus/back_0");
}

// The picture was set only when pressed: a child who started muted saw "sound on" and the
// first press seemed to do nothing.
TEST_F(SideMenu, RegressionSoundPictureFollowsTheMuteStateFromTheStart) {
  profile.Muted = true;
  startAt("Menu");
  EXPECT_TRUE(muted) << "start-up re-applies the stored mute";
  EXPECT_EQ(find("Desplegable/Sound")->get<eng::Image>()->sprite, "menus/sound_off");
  tap("Desplegable/Options");
  seconds(0.4);
  const int before = saves;
  tap("Desplegable/Sound");
  EXPECT_FALSE(muted);
  EXPECT_EQ(find("Desplegable/Sound")->get<eng::Image>()->sprite, "menus/sound_on");
  EXPECT_FALSE(profile.Muted);
  EXPECT_EQ(saves, before + 1);
}

TEST_F(SideMenu, LanguageLabelWaitsForTheProfileThenDropsThatSubscription) {
  bool ready = false;
  seams::profile().Ready = [&] { return ready; };
  std::function<void()> loaded;
  int dropped = 0;
  seams::profile().SubscribeDataLoad = [&](const void*, std::function<void()> fn) { loaded = std::move(fn); };
  seams::profile().UnsubscribeDataLoad = [&](const void*) { ++dropped; };
  startAt("Menu");
  EXPECT_EQ(find("Desplegable/Language/Label")->get<eng::Text>()->text, "");
  EXPECT_TRUE(menu().clear);
  ASSERT_TRUE(loaded);
  profile.Language = "pt";
  ready = true;
  loaded();
  EXPECT_EQ(find("Desplegable/Language/Label")->get<eng::Text>()->text, "PT");
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(menu().clear);
}

TEST_F(SideMenu, CardsButtonWithoutSubscribersOnlyClicks) {
  startAt("Menu");
  const int clicks = count("effect:ClickButton");
  menu().CallbackCards();
  EXPECT_EQ(count("effect:ClickButton"), clicks + 1);
  EXPECT_FALSE(Desplegable2::cameraCache);
  int raised = 0;
  Desplegable2::ClickCards.subscribe(this, [&](Desplegable2*) { ++raised; });
  menu().CallbackCards();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Desplegable2::cameraCache);
  Desplegable2::ClickCards.clear();
}

// The backing panel stayed behind its button: for the pause after continue or back it showed
// as an empty white square.
TEST_F(SideMenu, RegressionNoEmptyPanelWhileTheMenuShowsNoButton) {
  startAt("Menu");
  struct Case {
    const char* name;
    void (*leave)(Desplegable2&);
  };
  const Case cases[] = {{"a game ends", [](Desplegable2& m) { m.OnEndLevel(nullptr); }},
                        {"back is pressed", [](Desplegable2& m) { m.CallbackBack(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu().OnStartLevel(nullptr);
    frames(1);
    ASSERT_TRUE(shown("Desplegable/Back"));
    EXPECT_TRUE(shown("Desplegable/Background"));
    c.leave(menu());
    seconds(0.3);
    EXPECT_FALSE(shown("Desplegable/Background")) << "no panel without its button";
    seconds(0.15);
    EXPECT_TRUE(shown("Desplegable/Options"));
    EXPECT_TRUE(shown("Desplegable/Background"));
  }
  menu().OnTransitionLevel(nullptr);
  frames(1);
  EXPECT_FALSE(shown("Desplegable/Background")) << "a game's introduction shows nothing";
}

// A game button of the sub-menu whose game is not built goes to the chapter menu; the side
// menu kept the sub-menu's back arrow there until it was tapped.
TEST_F(SideMenu, RegressionAGameNotBuiltLeadsToTheMenuWithTheOptionsButton) {
  startAt("SubMenu");
  ASSERT_TRUE(shown("Desplegable/Back"));
  buildList().set(2, "", {});  // the fire station's place left empty for this test
  tap("Game1");
  ASSERT_TRUE(waitScene("Menu"));
  seconds(0.5);
  EXPECT_TRUE(shown("Desplegable/Options"));
  EXPECT_FALSE(shown("Desplegable/Back"));
}

}  // namespace
