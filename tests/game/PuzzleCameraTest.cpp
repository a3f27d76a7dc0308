// The board's camera fitted to the screen's shape from the camera values table.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "games/Puzzle/PuzzleCameraFixer.h"
#include "tests/support/Headless.h"

namespace {

using Puzzle::CameraValues;

// Size and position blend linearly with the aspect ratio. Halfway between 1.333 and 1.778, at
// about 1.556, the size is 4 and x is 0. Ratios of 2.5 and 1 lie outside the table and take the
// nearest entry unchanged instead of extrapolating.
TEST(PuzzleCamera, BlendsTheTwoNearestEntriesAndHoldsBeyondTheEnds) {
  const std::vector<CameraValues> table = {{"4:3", 4.f / 3.f, {-1, 0, -10}, 4.5f}, {"16:9", 16.f / 9.f, {1, 0, -10}, 3.5f}};
  const float mid = (4.f / 3.f + 16.f / 9.f) / 2;
  struct Case {
    float aspect, size, x;
  };
  for (const Case c : {Case{4.f / 3.f, 4.5f, -1}, Case{16.f / 9.f, 3.5f, 1}, Case{mid, 4.f, 0}, Case{2.5f, 3.5f, 1}, Case{1.f, 4.5f, -1}}) {
    SCOPED_TRACE(c.aspect);
    const auto fit = Puzzle::fitCamera(table, c.aspect);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->size, c.size, 1e-4f);
    EXPECT_NEAR(fit->position.x, c.x, 1e-4f);
  }
}

TEST(PuzzleCamera, OneEntryOrTwoOfTheSameRatioNeedNoBlend) {
  const CameraValues only{"only", 1.5f, {2, 1, -10}, 4};
  // Two entries of equal ratio leave a span of zero, and dividing by it would give NaN. The
  // aspects tried lie below, at and above that ratio.
  for (const std::vector<CameraValues>& table : {std::vector<CameraValues>{only}, std::vector<CameraValues>{only, only}}) {
    for (float aspect : {1.f, 1.5f, 2.f}) {
      const auto fit = Puzzle::fitCamera(table, aspect);
      ASSERT_TRUE(fit);
      EXPECT_FALSE(std::isnan(fit->size));
      EXPECT_FLOAT_EQ(fit->size, 4);
      EXPECT_FLOAT_EQ(fit->position.x, 2);
    }
  }
  EXPECT_FALSE(Puzzle::fitCamera({}, 1.5f)) << "an empty table leaves the camera alone";
}

class PuzzleCameraScene : public test::Headless {};

TEST_F(PuzzleCameraScene, TheCameraTakesItsPlaceWhenMadeAndBringsTheBackgroundAlong) {
  eng::Object& bg = eng::Object::create("Background");
  eng::Object& cam = eng::Object::create("Camera");
  cam.add<eng::Camera>();
  auto& fixer = cam.add<Puzzle::PuzzleCameraFixer>();
  // Listed widest first, the reverse of the table in the blending test.
  fixer.cameraValues = {{"wide", 16.f / 9.f, {0.5f, -0.25f, -10}, 3.9f}, {"square", 1, {0, 0, -10}, 6}};
  fixer.ConfigureCamera();  // made before its fields were set here, as a scene builder's copy would be
  // Set after ConfigureCamera, so it is the frame that follows which moves the background to the
  // camera.
  fixer.bg = bg;
  frames(1);
  const float aspect = 1334.f / 750.f;
  // The screen's 1.7787 is slightly wider than 16:9 at 1.7778, so t comes out near -0.001 and is
  // clamped to 0. The expected size is thus the wide entry's 3.9.
  const float t = (aspect - 16.f / 9.f) / (1 - 16.f / 9.f);
  EXPECT_NEAR(cam.get<eng::Camera>()->orthographicSize, 3.9f + (6 - 3.9f) * std::clamp(t, 0.f, 1.f), 1e-3f);
  EXPECT_NEAR(bg.transform().position().x, cam.transform().position().x, 1e-4f);
  EXPECT_NEAR(bg.transform().position().y, cam.transform().position().y, 1e-4f);
  // The background follows in x and y but keeps its own depth; taking the camera's -10 as well
  // would put it level with the camera.
  EXPECT_FLOAT_EQ(bg.transform().position().z, 0);
}

}  // namespace
