/*
 * Checks how interface and scene objects are sized and placed for a given screen, against a
 * reference of 1334 x 750. Some tests call the sizing methods directly with chosen numbers; others
 * build a scene, let its components do the work by themselves and then measure the result. The
 * screen size is set on the fake platform first, and Ratios::Initialize has to follow before the
 * ratios are read, since they are shared static values. FitWidth and GridLayoutResize are tested
 * both ways, so their arithmetic and their wiring to camera, sprite and grid are checked
 * separately. Input that cannot be sized must leave a log line.
 */
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "presentation/AnchorPositionFixer.h"
#include "presentation/FitWidth.h"
#include "presentation/GridLayoutResize.h"
#include "presentation/Ratios.h"
#include "tests/support/Headless.h"
#include "tests/support/Scenes.h"

namespace {

using ScreenLayout = test::Headless;

// The reference returned by RectTransform::of is dropped: the call is made for its effect on the
// canvas object, which later serves as the parent of interface elements.
eng::Object& canvasRoot() {
  eng::Object& c = eng::Object::create("Canvas");
  c.add<eng::Canvas>();
  eng::RectTransform::of(c);
  return c;
}

// Both anchors sit at the middle of the parent, so `position` is an offset from the parent's
// centre and `size` does not stretch with it.
eng::Object& uiObject(const char* name, eng::Object& parent, eng::Vec2 size, eng::Vec2 position = {}) {
  eng::Object& o = eng::Object::create(name, &parent);
  eng::RectTransform::of(o).place({0.5f, 0.5f}, size, position);
  return o;
}

// ratioX is the width over 1334 and ratioY the height over 750. For 2048 x 1536 that gives about
// 1.535 and 2.048, and BiggestRatio picks the larger.
TEST_F(ScreenLayout, RatiosOfTheScreen) {
  struct Case { int w, h; float ratioX, ratioY, biggest; };
  const Case cases[] = {
      {1334, 750, 1, 1, 1},
      {2048, 1536, 2048 / 1334.f, 2.048f, 2.048f},  // a tablet: the height decides
      {2668, 750, 2, 1, 2},                          // a wide phone: the width decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    platform->setScreenSize({c.w, c.h});
    Ratios::Initialize();
    EXPECT_FLOAT_EQ(Ratios::ratioX, c.ratioX);
    EXPECT_FLOAT_EQ(Ratios::ratioY, c.ratioY);
    // One side is cast to float because the integer division 1334 / 750 would give 1.
    EXPECT_FLOAT_EQ(Ratios::Ratio(), static_cast<float>(c.w) / c.h);
    EXPECT_FLOAT_EQ(Ratios::BiggestRatio(), c.biggest);
  }
}

TEST_F(ScreenLayout, AScreenWithoutAreaCountsAsTheReference) {
  platform->setScreenSize({800, 0});
  Ratios::Initialize();
  EXPECT_FLOAT_EQ(Ratios::ratioY, 1);
  EXPECT_FLOAT_EQ(Ratios::Ratio(), 1334.f / 750.f);
  EXPECT_TRUE(eng::log::contains("Ratios: the screen measures 800 x 0"));
}

// The authored scale is multiplied by ratioY, 2.048, and not by the width's 1.535: x goes from 1
// to 2.048 and y from 0.5 to 1.024.
TEST_F(ScreenLayout, SetRectTransformScaleFollowsTheHeight) {
  platform->setScreenSize({2048, 1536});
  Ratios::Initialize();
  eng::Object& o = eng::Object::create("Panel");
  o.transform().setLocalScale({1, 0.5f, 1});
  Ratios::SetRectTransformScale(o.transform());
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.048f);
  EXPECT_FLOAT_EQ(o.transform().localScale().y, 1.024f);
}

TEST_F(ScreenLayout, FitWidthCoversTheViewAndKeepsTheAuthoredProportions) {
  eng::Object& o = eng::Object::create("Ground");
  o.transform().setLocalScale({2, 1, 4});
  FitWidth& fit = o.add<FitWidth>();
  float scaleWhenMeasured = 0;
  // The callback reports the sprite's width and is run by Fit itself. It notes the scale at that
  // moment, which must be 1: measured under the authored scale of 2, the width would already
  // contain it.
  fit.Fit(5, [&] {
    scaleWhenMeasured = o.transform().localScale().x;
    return 2.f;
  });
  // Half the view height is 5, so the view is 10 x 1334 / 750, about 17.79 wide. A sprite 2 wide
  // needs a scale of about 8.89; y stays half of x and z twice x, as in {2, 1, 4}.
  const float g = 2 * 5 * 1334.f / 750.f / 2;
  EXPECT_FLOAT_EQ(scaleWhenMeasured, 1);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, g);
  EXPECT_FLOAT_EQ(o.transform().localScale().y, g / 2);
  EXPECT_FLOAT_EQ(o.transform().localScale().z, g * 2);

  // The first Fit replaced the scale, so it is put back to make the unchanged result below
  // meaningful.
  o.transform().setLocalScale({2, 1, 4});
  fit.Fit(5, [] { return 0.f; });  // a sprite without width cannot be stretched
  EXPECT_EQ(o.transform().localScale(), (eng::Vec3{2, 1, 4}));
  EXPECT_TRUE(eng::log::contains("FitWidth on Ground: cannot fit a sprite 0 wide"));
}

// A cell's width is the container's share less the spacing, 600 / 3 - 10 = 190. Its height keeps
// the 200 : 100 shape of cellSize, which gives 95.
TEST_F(ScreenLayout, GridCellsFollowTheContainerWidth) {
  auto& grid = eng::Object::create("Grid").add<GridLayoutResize>();
  grid.cols = 3;
  grid.rows = 2;
  grid.cellSize = {200, 100};
  GridGeometry geometry{600, 300, {10, 6}, 6, {200, 100}};
  grid.finished = false;
  grid.UpdateSize(geometry);
  EXPECT_FLOAT_EQ(geometry.cellSize.x, 190);
  EXPECT_FLOAT_EQ(geometry.cellSize.y, 95);
  EXPECT_FLOAT_EQ(geometry.height, 300);  // not asked to follow the children
  EXPECT_TRUE(grid.finished);

  // The same geometry is passed on, so the 190 x 95 cells carry over. Nine children in three
  // columns make three rows: (95 + 6) * 3 = 303.
  grid.resizeWidthChildren = grid.vertical = true;
  geometry.childCount = 9;
  grid.UpdateSize(geometry);
  EXPECT_FLOAT_EQ(geometry.height, (95 + 6) * 9 / 3.f);
  EXPECT_FLOAT_EQ(geometry.width, 600);

  // The cells are sized from the width of 600 before the width is replaced by 900; the other way
  // round they would be 290 wide. Nine children over two rows count as 4.5 columns, not rounded
  // up.
  grid.vertical = false;
  grid.horizontal = true;
  grid.UpdateSize(geometry);
  EXPECT_FLOAT_EQ(geometry.width, (190 + 10) * 9 / 2.f);
}

TEST_F(ScreenLayout, AGridWithoutColumnsIsLoggedAndStillFinishes) {
  auto& grid = eng::Object::create("Grid").add<GridLayoutResize>();
  grid.cols = 0;
  GridGeometry geometry{600, 300, {10, 6}, 6, {50, 50}};
  // Cleared first so that the true read below can come only from UpdateSize.
  grid.finished = false;
  grid.UpdateSize(geometry);
  EXPECT_EQ(geometry.cellSize, (eng::Vec2{50, 50}));
  EXPECT_TRUE(grid.finished);  // whoever waits for the sizing is not left waiting
  EXPECT_TRUE(eng::log::contains("GridLayoutResize on Grid: 1 rows, 0 columns"));
}

// rect() takes the local scale into account: 100 x 40 at 2.048 is 204.8 x 81.92.
TEST_F(ScreenLayout, SetRectTransformScaleGrowsTheDrawnRectangle) {
  platform->setScreenSize({2048, 1536});
  Ratios::Initialize();
  eng::Object& canvas = canvasRoot();
  eng::RectTransform& rt = eng::RectTransform::of(uiObject("Badge", canvas, {100, 40}));
  Ratios::SetRectTransformScale(rt);
  EXPECT_FLOAT_EQ(rt.rect().w, 204.8f);
  EXPECT_FLOAT_EQ(rt.rect().h, 81.92f);
}

TEST_F(ScreenLayout, FitWidthWakesToTheMainCameraAndItsSprite) {
  for (eng::ScreenSize screen : {eng::ScreenSize{1334, 750}, eng::ScreenSize{2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    // The size is set before the scene is loaded, because the component has already fitted the
    // sprite when loadScene returns. The view is 10 high and about 17.79 or 13.33 wide.
    platform->setScreenSize(screen);
    test::loadScene(*engine, "Fit" + std::to_string(screen.width), [](eng::Scene&) {
      eng::Object::create("Main Camera").add<eng::Camera>().orthographicSize = 5;
      eng::Object& ground = eng::Object::create("Ground");
      ground.transform().setLocalScale({2, 1, 4});
      ground.add<eng::SpriteRenderer>("showcase/box");  // 1 unit wide
      ground.add<FitWidth>();
    });
    const eng::Object& ground = test::find(*engine, "Ground");
    const eng::Rect view = eng::Camera::main()->worldView();
    const eng::Rect bounds = ground.get<eng::SpriteRenderer>()->bounds();
    EXPECT_NEAR(bounds.x, view.x, 1e-4f);  // edge to edge
    EXPECT_NEAR(bounds.w, view.w, 1e-4f);
    EXPECT_FLOAT_EQ(ground.transform().localScale().y, view.w / 2);
    EXPECT_FLOAT_EQ(ground.transform().localScale().z, view.w * 2);
  }
  test::loadScene(*engine, "NoCamera", [](eng::Scene&) {
    eng::Object& ground = eng::Object::create("Ground");
    ground.transform().setLocalScale({2, 1, 4});
    ground.add<eng::SpriteRenderer>("showcase/box");
    ground.add<FitWidth>();
  });
  EXPECT_EQ(test::find(*engine, "Ground").transform().localScale(), (eng::Vec3{2, 1, 4}));
  EXPECT_TRUE(eng::log::contains("FitWidth on Ground: no main camera to fit to; scale kept"));
}

TEST_F(ScreenLayout, GridLayoutResizeSizesTheRealGridAndItsContainer) {
  test::loadScene(*engine, "Grid", [](eng::Scene&) {
    // The box takes its width from its anchors, 0.75 * 800 = 600, and adds nothing through
    // sizeDelta.
    eng::Object& panel = uiObject("Panel", canvasRoot(), {800, 300});
    eng::Object& box = eng::Object::create("Box", &panel);
    auto& rt = eng::RectTransform::of(box);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0.75f, 1};  // 600 wide, as tall as the panel
    rt.sizeDelta = {0, 0};
    auto& layout = box.add<eng::GridLayout>();
    layout.spacing = {10, 6};
    layout.constraint = eng::GridConstraint::FixedColumnCount;
    layout.constraintCount = 3;
    for (int i = 0; i < 6; ++i) uiObject("Cell", box, {50, 50});
    auto& resize = box.add<GridLayoutResize>();
    resize.cols = 3;
    resize.rows = 2;
    resize.cellSize = {200, 100};
    resize.resizeWidthChildren = resize.vertical = true;
  });
  frames(1);
  eng::Object& box = test::find(*engine, "Canvas/Panel/Box");
  const auto& resize = *box.get<GridLayoutResize>();
  const auto& rt = *box.get<eng::RectTransform>();
  EXPECT_TRUE(resize.finished);
  EXPECT_FLOAT_EQ(resize.ra, 2);
  // 600 / 3 - 10 = 190, and 190 divided by the ratio of 2 is 95.
  EXPECT_EQ(box.get<eng::GridLayout>()->cellSize, (eng::Vec2{190, 95}));
  EXPECT_FLOAT_EQ(rt.rect().w, 600);
  EXPECT_FLOAT_EQ(rt.rect().h, (95 + 6) * 6 / 3.f);  // two rows of cells
  EXPECT_EQ(rt.anchorMax, (eng::Vec2{0.75f, 1}));   // the anchors stay
  // the fifth cell sits in the second column of the second row
  const eng::Rect cell = eng::RectTransform::of(*box.child(4)).rect();
  // Child 4 is in column 4 % 3 = 1 and row 4 / 3 = 1. It starts one cell and one gap in, 190 + 10
  // = 200, and its top lies 95 + 6 = 101 below the box's top.
  EXPECT_FLOAT_EQ(cell.w, 190);
  EXPECT_FLOAT_EQ(cell.x - rt.rect().x, 200);
  EXPECT_FLOAT_EQ(rt.rect().y + rt.rect().h - (cell.y + cell.h), 101);
}

TEST_F(ScreenLayout, GridLayoutResizeWithoutAGridSaysSoAndFinishes) {
  eng::Object& box = uiObject("Box", canvasRoot(), {600, 300});
  auto& resize = box.add<GridLayoutResize>();
  // Read straight after add, with no frame run: without a grid the component finishes at once, so
  // code waiting on `finished` can go on.
  EXPECT_TRUE(resize.finished);
  EXPECT_TRUE(eng::log::contains("GridLayoutResize on Canvas/Box: no grid layout to size"));
}

TEST_F(ScreenLayout, AnchorPositionFixerPutsTheElementBackOnItsFirstFrame) {
  test::loadScene(*engine, "Fixer", [](eng::Scene&) {
    eng::Object& canvas = canvasRoot();
    eng::Object& badge = uiObject("Badge", canvas, {80, 80}, {300, 200});  // where set-up left it
    badge.add<AnchorPositionFixer>().anchoredPosition = {-120, 40};
    eng::Object::create("Plain").add<AnchorPositionFixer>().anchoredPosition = {5, 5};
  });
  eng::Object& badge = test::find(*engine, "Canvas/Badge");
  auto& rt = *badge.get<eng::RectTransform>();
  // Loading alone moves nothing; the stored position is applied in the frame that follows.
  EXPECT_EQ(rt.anchoredPosition(), (eng::Vec2{300, 200}));
  frames(1);
  EXPECT_EQ(rt.anchoredPosition(), (eng::Vec2{-120, 40}));
  // The offset counts from the middle of the 1334 x 750 canvas: 667 - 120 = 547 and 375 + 40 =
  // 415.
  EXPECT_EQ(rt.rect().center(), (eng::Vec2{1334 / 2.f - 120, 750 / 2.f + 40}));

  // UpdatePosition works in the other direction: it takes the element's current position into the
  // field and returns it.
  rt.setAnchoredPosition({10, -10});
  EXPECT_EQ(badge.get<AnchorPositionFixer>()->UpdatePosition(), (eng::Vec2{10, -10}));
  EXPECT_EQ(badge.get<AnchorPositionFixer>()->anchoredPosition, (eng::Vec2{10, -10}));

  // an object that is no user-interface element is left where it is
  eng::Object& plain = test::find(*engine, "Plain");
  EXPECT_EQ(plain.transform().localPosition(), (eng::Vec3{0, 0, 0}));
  EXPECT_TRUE(eng::log::contains("AnchorPositionFixer on Plain: not a user-interface element"));
  // With no interface position to read, the stored value comes back unchanged.
  EXPECT_EQ(plain.get<AnchorPositionFixer>()->UpdatePosition(), (eng::Vec2{5, 5}));
}

}  // namespace
