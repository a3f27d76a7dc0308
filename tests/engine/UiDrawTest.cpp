// User-interface images drawn at screens of other sizes than the reference.
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Color;
using eng::Object;

class UiDraw : public test::Headless {
 protected:
  eng::Image* image = nullptr;
  void SetUp() override {
    test::loadScene(*engine, "Ui", [](eng::Scene&) {
      Object& canvas = Object::create("Canvas");
      canvas.add<eng::Canvas>();
      Object& o = Object::create("Dial", &canvas);
      eng::RectTransform::of(o).place({0.5f, 0.5f}, {120, 120}, {});
      auto& img = o.add<eng::Image>("showcase/box");
      img.type = eng::ImageType::Filled;
      img.fillMethod = eng::FillMethod::Radial360;
      img.fillOrigin = 2;
      img.fillAmount = 0.7f;
    });
    image = test::find(*engine, "Canvas/Dial").get<eng::Image>();
  }
  Color at(float dx, float dy) {
    auto& r = engine->service<eng::Renderer>();
    r.renderNow();
    return r.pixel(static_cast<int>(r.width() / 2 + dx), static_cast<int>(r.height() / 2 + dy));
  }
};

// A rounding error in the fan's texture coordinates once made SDL drop the whole fill at
// some canvas scales.
TEST_F(UiDraw, RadialFillDrawsAtEveryCanvasScale) {
  for (eng::ScreenSize s : {eng::ScreenSize{1334, 750}, eng::ScreenSize{1245, 700}, eng::ScreenSize{1920, 1080}, eng::ScreenSize{800, 450}}) {
    platform->setScreenSize(s);
    const float k = s.height / 750.f;
    EXPECT_GT(at(20 * k, 20 * k).g, 0.6f) << "filled, upper right, at " << s.width << "x" << s.height;
    EXPECT_LT(at(-20 * k, 20 * k).g, 0.05f) << "left empty, upper left, at " << s.width << "x" << s.height;
  }
}

TEST_F(UiDraw, CanvasGroupAlphaFadesItsGraphics) {
  image->type = eng::ImageType::Simple;
  image->sprite.clear();  // a plain white rectangle
  const float full = at(0, 0).r;
  auto& group = image->object().add<eng::CanvasGroup>();
  group.alpha = 0.5f;
  EXPECT_NEAR(at(0, 0).r, full * 0.5f, 0.03f);
  group.alpha = 0;
  EXPECT_NEAR(at(0, 0).r, 0, 0.01f);
}

}  // namespace

namespace {

TEST_F(UiDraw, SlicedImageKeepsItsOutlineAtAnySize) {
  image->sprite = "showcase/panel";  // 560 x 700, a 14 pixel outline inset by 8, corners of 40
  image->type = eng::ImageType::Sliced;
  image->sliceBorder = {48, 48, 48, 48};
  auto& rt = *image->object().get<eng::RectTransform>();
  for (eng::Vec2 size : {eng::Vec2{300, 200}, eng::Vec2{900, 120}}) {
    rt.sizeDelta = size;
    const eng::Rect r = rt.screenRect();
    auto& ren = engine->service<eng::Renderer>();
    ren.renderNow();
    const int y = static_cast<int>(r.y + r.h / 2);
    EXPECT_TRUE(ren.pixel(static_cast<int>(r.x) + 14, y).r < 0.3f) << "outline on the left at " << size.x;
    EXPECT_TRUE(ren.pixel(static_cast<int>(r.x) + 30, y).r > 0.9f) << "inside on the left at " << size.x;
    EXPECT_TRUE(ren.pixel(static_cast<int>(r.x + r.w) - 14, y).r < 0.3f) << "outline on the right at " << size.x;
    EXPECT_TRUE(ren.pixel(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h) - 14).r < 0.3f) << "outline on top";
  }
}

}  // namespace

namespace {

TEST_F(UiDraw, TurnedImageTurnsAboutItsPivot) {
  image->type = eng::ImageType::Filled;
  image->fillMethod = eng::FillMethod::Horizontal;
  image->fillAmount = 0.5f;  // only the left half is drawn
  image->sprite.clear();
  EXPECT_GT(at(-30, 0).r, 0.9f);
  EXPECT_LT(at(30, 0).r, 0.1f);
  image->transform().setLocalRotation(90);  // the left half turns to the bottom
  EXPECT_GT(at(0, -30).r, 0.9f);
  EXPECT_LT(at(0, 30).r, 0.1f);
  EXPECT_LT(at(-30, 0).r, 0.1f);
}

TEST_F(UiDraw, NegativeScaleMirrorsAndStaysHittable) {
  image->type = eng::ImageType::Filled;
  image->fillMethod = eng::FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  image->sprite.clear();
  image->transform().setLocalScale(eng::Vec3{-1, 1, 1});
  EXPECT_GT(at(30, 0).r, 0.9f) << "the filled half is now on the right";
  EXPECT_LT(at(-30, 0).r, 0.1f);
  const eng::Rect r = image->object().get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(image->hits(r.center(), r));
}

}  // namespace
