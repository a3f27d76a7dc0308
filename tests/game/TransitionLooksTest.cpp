// The transition screen in the characters' looks and the end pop-up in Korean, drawn headless;
// the PNGs land in screenshots/ under the test's working folder.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "presentation/CharacterLooks.h"
#include "presentation/GameTransition.h"
#include "presentation/ManagerPalette.h"
#include "tests/game/PresentationFixture.h"

namespace {

using TransitionLooks = test::Presentation;

bool near(eng::Color a, eng::Color b, float tolerance = 0.04f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

std::string shot(const std::string& name) {
  std::filesystem::create_directories("screenshots");
  return (std::filesystem::path("screenshots") / name).string();
}

eng::Image& imageAt(eng::Object& o) { return *o.get<eng::Image>(); }

TEST_F(TransitionLooks, EachCharacterDressesTheScreenInItsOwnLook) {
  struct Case {
    int gameID;
    Characters who;
    const char* name;
  };
  startGame();
  for (const Case c : {Case{1, Characters::Brax, "brax"}, Case{8, Characters::Suvi, "suvi"}}) {
    test::TestLevel* lv = playGame(c.gameID);
    ASSERT_NE(lv, nullptr);
    ASSERT_EQ(lv->character, c.who);
    frames(30);  // grown in
    eng::Object& bg = *root().transitionBackground;
    const CharacterLook& look = characterLook(c.who);
    EXPECT_EQ(imageAt(*bg.child(1)).color, look.main);
    EXPECT_EQ(imageAt(*bg.child(2)).sprite, std::string("presentation/play_") + c.name);
    // The camera icon is the cast's portrait; were its picture missing, the character's badge
    // would show instead, with a line in the log.
    const std::string portrait = std::string("cast/") + c.name + "/portrait";
    const std::string icon = imageAt(*root().transitionIcon).sprite;
    EXPECT_TRUE(icon == portrait || icon == std::string("presentation/cam_") + c.name) << icon;
    EXPECT_EQ(count("background:MusicTransition"), c.who == Characters::Brax ? 1 : 2);

    auto& renderer = engine->service<eng::Renderer>();
    renderer.renderNow();
    EXPECT_TRUE(near(renderer.pixel(120, 60), look.main)) << "the band at the bottom takes the main colour";
    EXPECT_TRUE(near(renderer.pixel(675, 110), look.accent)) << "the play button's triangle takes the accent";
    EXPECT_TRUE(eng::saveScreenshot(*engine, shot(std::string("transition_") + c.name + ".png")));
  }
}

TEST_F(TransitionLooks, TheNeutralLookIsTheLastEntryOfEveryTable) {
  startGame();
  GameTransition& gt = *root().transitionBackground->get<GameTransition>();
  root().baseTransition->setActive(true);
  GameTransition::characters = Characters::Extra;
  gt.ChangeTransition();
  frames(2);
  eng::Object& bg = *root().transitionBackground;
  EXPECT_EQ(imageAt(*bg.child(1)).color, characterLook(Characters::Extra).main);
  EXPECT_EQ(imageAt(*bg.child(2)).sprite, "presentation/play_extra");
  EXPECT_EQ(imageAt(*root().transitionIcon).sprite, "presentation/cam_extra");
}

TEST_F(TransitionLooks, PerCharacterArtUsesTheColoursOfTheOneTable) {
  // The play buttons and badges are drawn in the characters' colours, the pop-up's title faces
  // in their dark colours (read on the cream panel); when a hue is refined in the table, this
  // says which pictures must follow.
  const char* names[] = {"nilo", "brax", "keld", "suvi", "heli", "extra"};
  for (int c = 0; c < kCharacterCount; ++c) {
    const CharacterLook& look = kCharacterLooks[static_cast<std::size_t>(c)];
    struct Art {
      const char* picture;
      std::vector<eng::Color> colours;
    };
    for (const Art& art : {Art{"presentation/play_", {look.main, look.dark}}, Art{"menus/title_face_", {look.dark}}}) {
      const auto file = std::filesystem::path(QV_SOURCE_DIR) / "assets/art" / (std::string(art.picture) + names[c] + ".svg");
      std::ifstream in(file);
      ASSERT_TRUE(in) << file;
      std::stringstream text;
      text << in.rdbuf();
      for (eng::Color colour : art.colours)
        EXPECT_NE(text.str().find(ManagerPalette::Color2Hex(colour)), std::string::npos) << file << " lacks " << ManagerPalette::Color2Hex(colour);
    }
  }
}

TEST_F(TransitionLooks, KoreanPopUpIsWrittenInHangul) {
  profile.Language = "ko";
  startGame();
  test::TestLevel* lv = playing(7);
  ASSERT_NE(lv, nullptr);
  lv->End(true);
  frames(40);
  EndPopUp& p = popUp(*lv);
  EXPECT_EQ(p.wellDoneText->text, "잘 했어요!");
  EXPECT_TRUE(eng::Fonts::shared().missingGlyphs(p.wellDoneText->text).empty()) << "a Hangul face is installed";
  EXPECT_EQ(p.wellDoneText->faceTexture, "menus/title_face_keld");
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("popup_ko.png")));
}

}  // namespace
