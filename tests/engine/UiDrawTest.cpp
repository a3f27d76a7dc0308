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
    // The pointer is looked up after the scene has loaded, because the loader builds the object in
    // its own callback.
    image = test::find(*engine, "Canvas/Dial").get<eng::Image>();
  }
  // Takes offsets from the middle of the screen in pixels, with dy pointing up. It draws again on
  // every call, so a change made just before it is already in the colour returned.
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
    // The offsets grow with the screen, so the same spot of the dial is read each time: at height
    // 1080 k is 1.44 and 20 becomes 28.8. The dial reaches 60 * k from the middle, so both points
    // lie inside it, and a fill of 0.7 leaves 108 degrees open.
    const float k = s.height / 750.f;
    EXPECT_GT(at(20 * k, 20 * k).g, 0.6f) << "filled, upper right, at " << s.width << "x" << s.height;
    EXPECT_LT(at(-20 * k, 20 * k).g, 0.05f) << "left empty, upper left, at " << s.width << "x" << s.height;
  }
}

TEST_F(UiDraw, CanvasGroupAlphaFadesItsGraphics) {
  image->type = eng::ImageType::Simple;
  image->sprite.clear();  // a plain white rectangle
  // Measured before the group is added, as the yardstick for half alpha.
  const float full = at(0, 0).r;
  auto& group = image->object().add<eng::CanvasGroup>();
  group.alpha = 0.5f;
  EXPECT_NEAR(at(0, 0).r, full * 0.5f, 0.03f);
  group.alpha = 0;
  EXPECT_NEAR(at(0, 0).r, 0, 0.01f);
}

}  // namespace
