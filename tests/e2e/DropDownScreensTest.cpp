// What the child sees of the drop-down panel, drawn headless: folded and unfolded over the
// chapter menu, and its return button over a game. The frames are also written as PNG files
// (into the temporary folder, "quorvalen-screens") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "tests/game/NavigationFixture.h"

namespace {

class DropDownScreens : public test::Navigation {
 protected:
  DropDownScreens() { useMenu(MenuStyle::DropDown); }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
  /// The pixel at x from the left, y from the top.
  eng::Color at(int x, int y) { return renderer().pixel(x, 749 - y); }
  /// True when the pixel is the white of the panel's tab.
  bool tab(int x, int y) {
    const eng::Color c = at(x, y);
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
  }
};

TEST_F(DropDownScreens, TheTabStretchesWhenTheRowUnfoldsOverTheChapterMenu) {
  startAt("Menu");
  shoot("dropdown_menu_folded");
  // Under the last entry's cell, below the buttons' row: the menu's background while folded.
  EXPECT_FALSE(tab(440, 118));
  tap("DropDown/Buttons/Options");
  seconds(0.5);
  shoot("dropdown_menu_unfolded");
  EXPECT_TRUE(tab(440, 118)) << "the tab reaches past the last entry";
  const eng::Color parents = at(440, 45);  // the parents' entry's warm disc
  EXPECT_GT(parents.r, 0.9f);
  EXPECT_LT(parents.b, 0.75f);
}

TEST_F(DropDownScreens, AGameShowsOnlyTheReturnButtonOnAShortTab) {
  startAt("Labyrinth");
  tap("Main/BaseTransition/TransitionBackground/PlayButton");
  ASSERT_TRUE(framesUntil(
      [&] {
        for (eng::Object* o : engine->scenes().active()->rootObjects())
          if (Level* l = o->getInChildren<Level>()) return !l->transitionMode;
        return false;
      },
      180));
  seconds(0.6);
  shoot("dropdown_game");
  EXPECT_TRUE(shown("DropDown/Buttons/Return"));
  EXPECT_FALSE(tab(300, 118)) << "no tab beyond the one button";
}

}  // namespace
