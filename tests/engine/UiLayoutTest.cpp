// Rect transforms, the canvas scale on other screens, grid layouts and images that keep their
// proportions.
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using eng::Object;
using eng::Rect;
using eng::Vec2;

void expectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01) << what;
  EXPECT_NEAR(got.y, want.y, 0.01) << what;
  EXPECT_NEAR(got.w, want.w, 0.01) << what;
  EXPECT_NEAR(got.h, want.h, 0.01) << what;
}

class UiLayout : public test::Headless {
 protected:
  Object* canvas = nullptr;
  void SetUp() override {
    test::loadScene(*engine, "Ui", [](eng::Scene&) { Object::create("Canvas").add<eng::Canvas>(); });
    canvas = &test::find(*engine, "Canvas");
  }
  // Without a parent the child goes straight under the canvas, so its rect can be compared in
  // canvas units.
  eng::RectTransform& child(const char* name, Object* parent = nullptr) {
    Object& o = Object::create(name, parent ? parent : canvas);
    return eng::RectTransform::of(o);
  }
};

TEST_F(UiLayout, AnchorsPivotAndPosition) {
  // The size is added to the span between the anchors. Stretched over 1334 x 750, a size of -20
  // gives 1314 x 730, set 10 in from each edge. With both anchors in the top right corner the span
  // is 0: the right edge sits at 1334 - 10, so the left one is at 1224.
  struct Case { const char* what; Vec2 amin, amax, pivot, size, pos; Rect want; };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {617, 350, 100, 50}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1224, 690, 100, 50}},
      {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 1314, 730}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 5}, {0, 5, 1334, 100}},
  };
  for (const Case& c : cases) {
    auto& rt = child(c.what);
    rt.anchorMin = c.amin;
    rt.anchorMax = c.amax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.size;
    rt.setAnchoredPosition(c.pos);
    expectRect(rt.rect(), c.want, c.what);
  }
}

TEST_F(UiLayout, ChildrenLayInTheirParentAndScaleAboutThePivot) {
  auto& parent = child("Parent");
  parent.place({0, 0}, {200, 200}, {150, 150});  // 50..250
  auto& inner = child("Inner", &parent.object());
  // An inset of 10 in the parent's 50..250 leaves 60..240, a side of 180.
  inner.stretch(10);
  expectRect(inner.rect(), {60, 60, 180, 180}, "inset in the parent");
  // The pivot at 150 stays where it is and the half width grows from 100 to 200, so the left edge
  // moves to -50.
  parent.transform().setLocalScale(2.f);
  expectRect(parent.rect(), {-50, -50, 400, 400}, "scaled about the pivot");
}

TEST_F(UiLayout, CanvasScalesFromTheReferenceToTheScreen) {
  platform->setScreenSize({2668, 1500});  // twice the reference
  auto& rt = child("Box");
  rt.place({1, 0}, {100, 100}, {-50, 50});
  EXPECT_NEAR(canvas->get<eng::Canvas>()->scaleFactor(), 2, 1e-4);
  // In reference units the box covers 1234..1334 at the bottom right; doubled, that is 2468..2668.
  expectRect(rt.screenRect(), {2668 - 200, 0, 200, 200}, "twice as big");
  platform->setScreenSize({1000, 750});  // narrower: the width and height ratios are mixed
  const float k = canvas->get<eng::Canvas>()->scaleFactor();
  // The width ratio is about 0.75 and the height ratio 1. Their geometric mean, about 0.866, is
  // the scale.
  EXPECT_NEAR(k, std::sqrt(1000.f / 1334.f), 1e-4);
  // The canvas rect is in canvas units, about 1155 x 866 here, and must come back to the screen
  // size when multiplied by the scale.
  const Rect c = canvas->get<eng::Canvas>()->rect();
  EXPECT_NEAR(c.w * k, 1000, 0.01);
  EXPECT_NEAR(c.h * k, 750, 0.01);
}

TEST_F(UiLayout, GridPlacesCellsInRowsAndColumnsNow) {
  auto& rt = child("Grid");
  rt.place({0, 1}, {400, 400}, {200, -200});  // top left 0..400 x 350..750
  auto& grid = rt.object().add<eng::GridLayout>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 20};
  for (int i = 0; i < 5; ++i) eng::RectTransform::of(Object::create("Cell" + std::to_string(i), &rt.object()));
  struct Case { eng::GridConstraint constraint; int count; std::pair<int, int> size; Rect last; };
  // size is columns, then rows. The fifth cell has index 4: with two columns it opens the third
  // row, at 750 - 2 * 70 - 50 = 560. Flexible fits three columns in 400, since 3 * 100 + 2 * 10 =
  // 320 and a fourth would need 430, so the cell is second in the second row, at x 110.
  const Case cases[] = {
      {eng::GridConstraint::FixedColumnCount, 2, {2, 3}, {0, 750 - 140 - 50, 100, 50}},
      {eng::GridConstraint::FixedRowCount, 1, {5, 1}, {440, 700, 100, 50}},
      {eng::GridConstraint::Flexible, 0, {3, 2}, {110, 750 - 70 - 50, 100, 50}},
  };
  for (const Case& c : cases) {
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    // Places the cells at once, so the rects can be read without running a frame.
    grid.layoutNow();
    EXPECT_EQ(grid.gridSize(), c.size);
    expectRect(rt.object().child(4)->get<eng::RectTransform>()->rect(), c.last, "fifth cell");
  }
  rt.object().child(0)->setActive(false);  // inactive children leave no hole
  grid.constraint = eng::GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.layoutNow();
  // With the first cell switched off, the second takes the top left slot, 750 - 50 = 700 up.
  expectRect(rt.object().child(1)->get<eng::RectTransform>()->rect(), {0, 700, 100, 50}, "first active cell");
}

TEST_F(UiLayout, PreservedAspectFitsInsideTheRect) {
  auto& rt = child("Button");
  rt.place({0.5f, 0.5f}, {480, 480}, {});
  auto& img = rt.object().add<eng::Image>("showcase/button");  // 240 x 96
  img.preserveAspect = true;
  // The picture is 2.5 times as wide as tall, so width is the limit: 480 / 2.5 = 192 high, centred
  // on row 375.
  expectRect(img.drawnRect(rt.screenRect()), {427, 375 - 96, 480, 192}, "letterboxed in the square");
}

}  // namespace
