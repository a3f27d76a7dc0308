// Fitting the game into windows of any shape and mapping the pointer into it.
#include <gtest/gtest.h>

#include "engine/platform/sdl/Letterbox.h"

namespace {

TEST(Letterbox, FitsTheReferenceAspect) {
  const eng::ScreenSize ref{1334, 750};
  struct Case { int w, h; eng::Rect box; eng::ScreenSize frame; };
  const Case cases[] = {
      {1334, 750, {0, 0, 1334, 750}, {1334, 750}},
      {2668, 1500, {0, 0, 2668, 1500}, {1921, 1080}},  // frames stay at most 1080 high
      {1334, 1000, {0, 125, 1334, 750}, {1334, 750}},  // bars above and below
      {2000, 750, {333, 0, 1334, 750}, {1334, 750}},   // bars left and right
  };
  for (const Case& c : cases) {
    const eng::Letterbox lb = eng::fitLetterbox(c.w, c.h, ref, 1080);
    EXPECT_EQ(lb.box, c.box) << c.w << "x" << c.h;
    EXPECT_EQ(lb.frame.width, c.frame.width) << c.w << "x" << c.h;
    EXPECT_EQ(lb.frame.height, c.frame.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, PointerMapsIntoTheFrameWithYUp) {
  const eng::Letterbox lb = eng::fitLetterbox(2000, 750, {1334, 750}, 1080);
  const eng::Vec2 topLeft = eng::outputToScreen(lb, {333, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, 750, 1e-3);
  const eng::Vec2 mid = eng::outputToScreen(lb, {1000, 375});
  EXPECT_NEAR(mid.x, 667, 1);
  EXPECT_NEAR(mid.y, 375, 1e-3);
  const eng::Vec2 bar = eng::outputToScreen(lb, {10, 740});  // in the left bar
  EXPECT_EQ(bar.x, 0);
  EXPECT_NEAR(bar.y, 10, 1e-3);
}

}  // namespace
