// The graphics helpers of Utils: cutting a sprite out of its sheet and finding a
// user-interface element's place in the world.
#include "components/Utils.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"

namespace {

using Mossbright::Utils;
using MossbrightGraphics = test::Headless;

/// A 4 x 3 sheet whose every pixel has a colour of its own.
std::shared_ptr<eng::Texture> numberedSheet() {
  auto sheet = std::make_shared<eng::Texture>(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) sheet->setPixel(x, y, eng::Color{x / 4.f, y / 4.f, 1, 1});
  return sheet;
}

TEST_F(MossbrightGraphics, GetSubtextureCopiesTheSpritesRectangle) {
  const auto sheet = numberedSheet();
  const auto sub = Utils::GetSubtexture({sheet, {1, 1, 2, 2}});
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->width(), 2);
  EXPECT_EQ(sub->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(sub->pixel(x, y), sheet->pixel(1 + x, 1 + y)) << x << "," << y;
  sub->setPixel(0, 0, eng::Color::black());
  EXPECT_NE(sheet->pixel(1, 1), eng::Color::black());  // a copy, not a view of the sheet

  // a sprite cut from a rasterised SVG sheet
  const auto art = eng::Texture::fromSprite("showcase/box");
  ASSERT_TRUE(art);
  const auto middle = Utils::GetSubtexture({art, {40, 40, 20, 10}});
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->pixel(5, 5), art->pixel(45, 45));
  EXPECT_EQ(middle->pixel(5, 5), eng::Color::rgb(0x3BB273));
}

TEST_F(MossbrightGraphics, GetSubtextureOfABadRectangleIsLogged) {
  const auto sheet = numberedSheet();
  const auto over = Utils::GetSubtexture({sheet, {3, 2, 2, 2}});  // one pixel inside
  ASSERT_TRUE(over);
  EXPECT_EQ(over->width(), 2);
  EXPECT_EQ(over->pixel(0, 0), sheet->pixel(3, 2));
  EXPECT_EQ(over->pixel(1, 1), eng::Color::clear());
  EXPECT_TRUE(eng::log::contains("Utils.GetSubtexture: the rectangle 2 x 2 at 3, 2 reaches outside the 4 x 3 sheet"));

  EXPECT_FALSE(Utils::GetSubtexture({sheet, {0, 0, 0.2f, 3}}));
  EXPECT_TRUE(eng::log::contains("Utils.GetSubtexture: the rectangle 0.2 x 3 at 0, 0 holds no pixel"));
  EXPECT_FALSE(Utils::GetSubtexture({nullptr, {0, 0, 1, 1}}));
  EXPECT_TRUE(eng::log::contains("Utils.GetSubtexture: no sheet"));
}

TEST_F(MossbrightGraphics, UI2worldIsTheRectanglesCentreUnderTheMainCamera) {
  struct Case { eng::ScreenSize screen; eng::Vec2 pivot; eng::Vec2 world; };
  const Case cases[] = {
      {{1334, 750}, {0.5f, 0.5f}, {2, 2.5f}},       // 100 canvas units right of the middle = 1 unit
      {{2668, 1500}, {0.5f, 0.5f}, {2, 2.5f}},      // twice the pixels: the same place
      {{1334, 750}, {0, 0}, {2.25f, 2.75f}},        // placed by its corner: the centre is half its size on
  };
  eng::Object& cam = eng::Object::create("Main Camera");
  cam.add<eng::Camera>();
  cam.transform().setPosition(eng::Vec2{1, 2});
  eng::Object& canvas = eng::Object::create("Canvas");
  canvas.add<eng::Canvas>();
  eng::Object& badge = eng::Object::create("Badge", &canvas);
  auto& rt = eng::RectTransform::of(badge);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << " x " << c.screen.height << ", pivot " << c.pivot.x);
    platform->setScreenSize(c.screen);
    rt.pivot = c.pivot;
    rt.place({0.5f, 0.5f}, {50, 50}, {100, 50});
    const eng::Vec2 w = Utils::UI2world(rt);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
  cam.setActive(false);
  EXPECT_EQ(Utils::UI2world(rt), (eng::Vec2{0, 0}));
  EXPECT_TRUE(eng::log::contains("Utils.UI2world: no main camera to place Canvas/Badge in the world"));
}

}  // namespace
