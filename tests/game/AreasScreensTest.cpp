// What the child sees of the area-painting game, drawn headless: the transition, a picture
// being painted, every picture finished, and the end pop-up. The frames are written into the
// temporary folder ("quorvalen-screens/areas_*.png") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/AreasFixture.h"

namespace {

using ::Areas::Controller;
using ::Areas::Painter;

class AreasScreens : public test::Areas {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("areas_" + name + ".png")).string())) << name;
  }
  /// Draws the frame as it stands, for pixelAt.
  void look() { renderer().renderNow(); }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool near(eng::Color a, eng::Color b, float tolerance = 0.05f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
  }
  static std::string text(eng::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
};

constexpr eng::Color kYellow = eng::Color::rgb(0xFFD23F);

TEST_F(AreasScreens, TransitionPaintingAndThePopUp) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(20);
  shoot("transition");
  // Suvi's easel on the transition screen: the boat's left sail, painted yellow.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color sail = renderer().pixel(static_cast<int>(shown.x + shown.w * 0.442f), static_cast<int>(shown.y + shown.h * (1 - 0.45f)));
  EXPECT_TRUE(near(sail, kYellow)) << text(sail);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  ASSERT_EQ(c->templateActive, 0) << "a first visit paints the boat first";
  Painter& sun = *c->areas()[4];
  ASSERT_EQ(sun.object().name(), "sun");
  const eng::Vec2 beside = sun.SpotWorld() + eng::Vec2{0.3f, 0};
  // The sun still white round its hint splash of orange.
  frames(1);
  look();
  EXPECT_TRUE(near(pixelAt(sun.SpotWorld()), colour(*c, sun.correctColor))) << text(pixelAt(sun.SpotWorld()));
  EXPECT_TRUE(near(pixelAt(beside), eng::Color::white())) << text(pixelAt(beside));
  paintRight(*c);
  frames(1);
  shoot("play");
  EXPECT_TRUE(near(pixelAt(beside), colour(*c, sun.correctColor))) << text(pixelAt(beside));
  for (int i = 0; i < 6; ++i) {
    const eng::Vec2 middle = c->colorButtons[static_cast<std::size_t>(i)]->transform().position().xy() + eng::Vec2{0.1f, -0.1f};
    EXPECT_TRUE(near(pixelAt(middle), colour(*c, i))) << "paint " << i << ": " << text(pixelAt(middle));
  }

  for (int picture = 0; picture < c->iterations; ++picture) {
    if (picture > 0) {
      ASSERT_TRUE(waitForTheNextPicture(*c));
      paintRight(*c);
    }
    pressCheck(*c);
  }
  ASSERT_TRUE(c->gameFinished);
  frames(30);
  shoot("end");
  eng::Object* panel = c->endPopUp->find("Panel");
  ASSERT_NE(panel, nullptr);
  const eng::Rect r = eng::RectTransform::of(*panel).screenRect();
  const eng::Color paper = renderer().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.45f));
  EXPECT_GT(paper.r, 0.9f) << text(paper);
  EXPECT_GT(paper.g, 0.85f) << "the pop-up's paper over the easel";
  EXPECT_LT(paper.b, paper.r);
}

TEST_F(AreasScreens, EveryPictureFinishedShowsAtEachSpotTheColourItsHintShowed) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  c->iterations = static_cast<int>(c->templates.size()) + 1;  // a game long enough to see them all
  for (std::size_t p = 0; p < c->templates.size(); ++p) {
    SCOPED_TRACE(pictures.pictures[p].name);
    for (std::size_t i = 0; i < c->templates.size(); ++i) c->templates[i].played = i != p;
    c->prefInstance->destroy();
    c->ShowToPaint();
    frames(1);
    look();
    // Before: each spot shows its hint's colour.
    for (Painter* area : c->areas()) EXPECT_TRUE(near(pixelAt(area->SpotWorld()), colour(*c, area->correctColor))) << area->object().name();
    paintRight(*c);
    pressCheck(*c);
    frames(1);
    shoot("picture_" + pictures.pictures[p].name);
    // After, the hint gone: each area shows the same colour there, painted.
    for (Painter* area : c->areas()) EXPECT_TRUE(near(pixelAt(area->SpotWorld()), colour(*c, area->correctColor))) << area->object().name();
    ASSERT_TRUE(waitForTheNextPicture(*c));
  }
}

}  // namespace
