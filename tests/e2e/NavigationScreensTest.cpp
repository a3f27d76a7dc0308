// What the child sees on each navigation screen, drawn headless. The frames are also written
// as PNG files (into the temporary folder, "quorvalen-screens") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "tests/game/NavigationFixture.h"

namespace {

class NavigationScreens : public test::Navigation {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  /// Draws the frame, writes it and checks the file was written.
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
  /// How many pixels of a screen rectangle differ between two frames.
  static int differing(const std::vector<eng::Color>& a, const std::vector<eng::Color>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) > 0.1f;
    return n;
  }
  std::vector<eng::Color> band(int x0, int y0, int x1, int y1) {
    std::vector<eng::Color> out;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) out.push_back(renderer().pixel(x, y));
    return out;
  }
};

TEST_F(NavigationScreens, LobbyShowsThePlayButton) {
  startAt("Lobby");
  shoot("lobby");
  const eng::Color play = renderer().pixel(800, 100);  // on the button, right of its label
  EXPECT_GT(play.r, 0.85f);
  EXPECT_LT(play.g, 0.5f) << "the red play button";
}

TEST_F(NavigationScreens, ChapterTitlesAreDrawnInTheChosenLanguage) {
  startAt("Menu");
  shoot("menu_en");
  // The title ribbons of chapters 2 and 3 lie in the right half of the screen's middle band.
  const auto english = band(660, 180, 1300, 300);
  profile.Language = "ko";
  engine->scenes().load("Menu");
  ASSERT_TRUE(waitScene("Menu"));
  frames(2);
  shoot("menu_ko");
  EXPECT_GT(differing(english, band(660, 180, 1300, 300)), 200) << "other letters in the titles";
}

TEST_F(NavigationScreens, SubMenuOfChapterThreeShowsItsOwnBlockers) {
  SubMenuCreator::index = 3;
  startAt("SubMenu");
  shoot("submenu_3");
  const eng::Color band = renderer().pixel(127, 75);  // the left corner picture's lower band
  EXPECT_GT(band.r, 0.8f);
  EXPECT_LT(band.g, 0.5f);
  EXPECT_LT(band.b, 0.4f) << "the storm chapter's red and white lighthouse";
}

TEST_F(NavigationScreens, LanguagePanelShadesTheMenuBehindIt) {
  startAt("Menu");
  renderer().renderNow();
  const eng::Color before = renderer().pixel(660, 20);
  Desplegable2::Instance()->CallbackLanguage();
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage"); }, 10));
  frames(1);
  shoot("language_panel");
  const eng::Color after = renderer().pixel(660, 20);
  EXPECT_LT(after.g, before.g - 0.2f) << "the shade darkens what lies underneath";
}

}  // namespace
