// The window is opened hidden and appears with its first frame, so a child never looks at an
// empty window while the game starts; should no frame reach it, it still appears a frame later.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl/SdlPlatform.h"

namespace {

class DummyVideo : public ::testing::Test {
 protected:
  DummyVideo() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~DummyVideo() override { ::unsetenv("SDL_VIDEODRIVER"); }
  std::unique_ptr<eng::SdlPlatform> open() {
    std::string error;
    auto platform = eng::SdlPlatform::open(error);
    if (!platform) ADD_FAILURE() << "SDL's dummy video driver did not start: " << error;
    return platform;
  }
};

TEST_F(DummyVideo, TheWindowAppearsWithItsFirstFrame) {
  auto platform = open();
  ASSERT_TRUE(platform);
  EXPECT_FALSE(platform->shown());
  platform->nextFrameSeconds();  // the first frame begins: still hidden, nothing to show yet
  EXPECT_FALSE(platform->shown());
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(frame, nullptr);
  SDL_FillRect(frame, nullptr, 0xFFFFFFFF);
  platform->present(*frame);
  EXPECT_TRUE(platform->shown());
  SDL_FreeSurface(frame);
}

TEST_F(DummyVideo, AWindowWhoseFirstFrameNeverCameStillAppears) {
  auto platform = open();
  ASSERT_TRUE(platform);
  platform->nextFrameSeconds();
  EXPECT_FALSE(platform->shown());
  platform->nextFrameSeconds();
  EXPECT_TRUE(platform->shown());
}

}  // namespace
