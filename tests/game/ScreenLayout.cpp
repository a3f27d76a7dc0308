#include "engine/core/Object.h"
#include "presentation/FitWidth.h"
#include "presentation/GridLayoutResize.h"
#include "presentation/Ratios.h"
#include "tests/support/Headless.h"

namespace {

using ScreenLayout = test::Headless;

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
  fit.Fit(5, [&] {
    scaleWhenMeasured = o.transform().localScale().x;
    return 2.f;
  });
  const float g = 2 * 5 * 1334.f / 750.f / 2;
  EXPECT_FLOAT_EQ(scaleWhenMeasured, 1);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, g);
  EXPECT_FLOAT_EQ(o.transform().localScale().y, g / 2);
  EXPECT_FLOAT_EQ(o.transform().localScale().z, g * 2);

  o.transform().setLocalScale({2, 1, 4});
  fit.Fit(5, [] { return 0.f; });  // a sprite without width cannot be stretched
  EXPECT_EQ(o.transform().localScale(), (eng::Vec3{2, 1, 4}));
  EXPECT_TRUE(eng::log::contains("FitWidth on Ground: cannot fit a sprite 0 wide"));
}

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

  grid.resizeWidthChildren = grid.vertical = true;
  geometry.childCount = 9;
  grid.UpdateSize(geometry);
  EXPECT_FLOAT_EQ(geometry.height, (95 + 6) * 9 / 3.f);
  EXPECT_FLOAT_EQ(geometry.width, 600);

  grid.vertical = false;
  grid.horizontal = true;
  grid.UpdateSize(geometry);
  EXPECT_FLOAT_EQ(geometry.width, (190 + 10) * 9 / 2.f);
}

TEST_F(ScreenLayout, AGridWithoutColumnsIsLoggedAndStillFinishes) {
  auto& grid = eng::Object::create("Grid").add<GridLayoutResize>();
  grid.cols = 0;
  GridGeometry geometry{600, 300, {10, 6}, 6, {50, 50}};
  grid.finished = false;
  grid.UpdateSize(geometry);
  EXPECT_EQ(geometry.cellSize, (eng::Vec2{50, 50}));
  EXPECT_TRUE(grid.finished);  // whoever waits for the sizing is not left waiting
  EXPECT_TRUE(eng::log::contains("GridLayoutResize on Grid: 1 rows, 0 columns"));
}

}  // namespace
