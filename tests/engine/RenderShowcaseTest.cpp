// The showcase scene drawn headless: its pixels at known points, and the caches that keep a
// frame from rasterising or laying out anything twice.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Showcase/ClickCounter.h"
#include "games/Showcase/ShowcaseScene.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Color;
using eng::Vec2;

::testing::AssertionResult near(Color got, Color want, float tol = 0.06f) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b << " want " << want.r << ","
                                       << want.g << "," << want.b;
}

class RenderShowcase : public test::Headless {
 protected:
  void SetUp() override {
    test::loadScene(*engine, "Showcase", Showcase::buildScene);
    frames(2);
    renderer().renderNow();
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  Color at(Vec2 screen) { return renderer().pixel(static_cast<int>(screen.x), static_cast<int>(screen.y)); }
  Vec2 worldToScreen(Vec2 w) { return eng::Camera::main()->worldToScreen(w); }
  eng::Rect uiRect(const std::string& path) { return test::find(*engine, path).get<eng::RectTransform>()->screenRect(); }
};

TEST_F(RenderShowcase, SpritesMaskAndLineAtKnownPoints) {
  const Color sky = Color::rgb(0xA9D1FF);
  EXPECT_TRUE(near(at({2, 2}), sky)) << "background";
  EXPECT_TRUE(near(at(worldToScreen({-5.2f, 2.4f})), Color::rgb(0x3BB273))) << "under the box";
  EXPECT_TRUE(near(at(worldToScreen({-3.8f, 2.2f})), Color::rgb(0x2F7DE1))) << "under the ball";
  // the stripes (2.4 units square) show only inside the round mask (1.6 units across)
  EXPECT_TRUE(near(at(worldToScreen({-1.2f - 0.4f, 1.6f})), Color::rgb(0xF25C54))) << "inside the mask";
  EXPECT_TRUE(near(at(worldToScreen({-1.2f - 1.0f, 1.6f + 1.0f})), sky)) << "outside the mask, inside the stripes";
  EXPECT_TRUE(near(at(worldToScreen({-1.2f + 1.05f, 1.6f - 0.2f})), sky)) << "outside the mask on the right";
  // the polyline's middle vertex
  EXPECT_TRUE(near(at(worldToScreen({-4.6f, -1.45f})), Color::rgb(0x4E2A8C))) << "on the line";
  EXPECT_TRUE(near(at(worldToScreen({-4.6f, -1.0f})), sky)) << "beside the line";
}

TEST_F(RenderShowcase, AdditiveSpriteBrightensWhatIsBelow) {
  const Color c = at(worldToScreen({-3.0f, 0.45f}));
  const Color sky = Color::rgb(0xA9D1FF);
  EXPECT_GT(c.r, sky.r + 0.08f);  // a normal blend would darken it below the sky
  EXPECT_GE(c.g, sky.g - 0.01f);
  EXPECT_GE(c.b, sky.b - 0.01f);
}

TEST_F(RenderShowcase, UserInterfaceImagesFillsTextsAndButton) {
  const eng::Rect bar = uiRect("Canvas/Panel/BarBack");
  const float midY = bar.y + bar.h / 2;
  EXPECT_TRUE(near(at({bar.x + bar.w * 0.3f, midY}), Color::rgb(0x8E5CD9))) << "the filled part";
  EXPECT_TRUE(near(at({bar.x + bar.w * 0.9f, midY}), Color::rgb(0xD9C6FA))) << "past the fill";

  const eng::Rect button = uiRect("Canvas/Panel/Button");
  EXPECT_TRUE(near(at({button.x + 30, button.y + button.h / 2}), Color::rgb(0xF28C28))) << "the button";

  // the radial fill from the top, clockwise, 70 %: the upper left eighth stays empty
  const eng::Rect dial = uiRect("Canvas/Panel/Dial");
  const Vec2 c = dial.center();
  EXPECT_TRUE(near(at({c.x + 25, c.y + 20}), Color::rgb(0x2F7DE1))) << "filled quarter";
  EXPECT_TRUE(near(at({c.x - 25, c.y + 20}), Color::white())) << "unfilled part shows the panel";

  // the picture shows what the second camera sees (its background)
  const eng::Rect pic = uiRect("Canvas/Panel/Picture");
  EXPECT_TRUE(near(at({pic.x + 4, pic.y + 4}), Color::rgb(0xFFF0B3))) << "render target";

  // each label puts dark glyph pixels on the white panel
  for (const char* name : {"Portuguese", "Russian", "Korean", "Spanish"}) {
    const eng::Rect r = uiRect(std::string("Canvas/Panel/") + name);
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; y += 2)
      for (int x = static_cast<int>(r.x); x < r.x + r.w; x += 2) ink += at({float(x), float(y)}).r < 0.5f;
    EXPECT_GT(ink, 40) << name;
  }
}

TEST_F(RenderShowcase, ChildPressesPlayAndDragsTheStar) {
  const Vec2 play = uiRect("Canvas/Panel/Button").center();
  for (int i = 0; i < 2; ++i) {
    engine->input().press(play);
    frames(1);
    engine->input().release(play);
    frames(1);
  }
  EXPECT_EQ(test::find(*engine, "Canvas/Panel").get<Showcase::ClickCounter>()->clicks, 2);
  EXPECT_EQ(test::find(*engine, "Canvas/Panel/Clicks").get<eng::Text>()->text, "Clicks: 2");

  // drag the star from its place to the middle of the screen, where nothing else is drawn
  const Vec2 from = worldToScreen({-4.5f, 0.6f}), to{600, 300};
  engine->input().press(from);
  frames(1);
  for (int i = 1; i <= 10; ++i) {
    engine->input().move(Vec2::lerp(from, to, i / 10.f));
    frames(1);
  }
  engine->input().release(to);
  frames(1);
  renderer().renderNow();
  EXPECT_TRUE(near(at(to), Color::rgb(0xFFD23F))) << "the star is under the finger";
  EXPECT_TRUE(near(at(from), Color::rgb(0xA9D1FF))) << "and gone from where it was";
}

TEST_F(RenderShowcase, HeadlessFramesDrawNothingUntilAsked) {
  const auto drawn = renderer().framesDrawn();
  frames(200);
  EXPECT_EQ(renderer().framesDrawn(), drawn);
}

TEST_F(RenderShowcase, UnchangedFramesReuseRasterisedSpritesAndLabels) {
  renderer().renderNow();  // the second frame gives sizes that stayed put their exact rasterisation
  const auto textures = renderer().texturesMade();
  const auto raster = eng::SpriteLibrary::shared().rasterisations();
  for (int i = 0; i < 3; ++i) {
    frames(1);
    renderer().renderNow();
  }
  EXPECT_EQ(renderer().texturesMade(), textures);
  EXPECT_EQ(eng::SpriteLibrary::shared().rasterisations(), raster);
}

// Sprites and labels are found by keys of numbers, the frame's list keeps its storage: a
// steady frame asks the heap for nothing.
TEST_F(RenderShowcase, ASteadyFrameIsDrawnWithoutTheHeap) {
  renderer().renderNow();
  std::size_t allocations = 0;
  {
    test::AllocationScope count;
    for (int i = 0; i < 3; ++i) renderer().renderNow();
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
}

TEST_F(RenderShowcase, ScreenshotIsAPngOfTheScreenSize) {
  const auto path = std::filesystem::temp_directory_path() / "qv-showcase-test.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(renderer().saveScreenshot(path.string()));
  SDL_Surface* s = IMG_Load(path.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1334);
  EXPECT_EQ(s->h, 750);
  SDL_FreeSurface(s);
  std::filesystem::remove(path);
}

TEST_F(RenderShowcase, UnwritableScreenshotPathIsLoggedNotThrown) {
  EXPECT_FALSE(renderer().saveScreenshot("/nonexistent-folder/x/y.png"));
  EXPECT_TRUE(eng::log::contains("could not be written"));
}

}  // namespace
