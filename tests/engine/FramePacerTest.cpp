// The window's loop keeps to sixty frames a second: it sleeps until the next tick when a frame
// was quick (no vsync, or nothing drawn), sleeps not at all when presenting waited for the
// display, and a late frame starts the schedule again instead of a burst of frames to catch up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/sdl/FramePacer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Runs frames that each take `work` seconds (sleeping as told); answers the start times.
std::vector<double> run(const std::vector<double>& work) {
  eng::FramePacer pacer;
  double now = 10.0;
  std::vector<double> starts;
  for (double w : work) {
    const double sleep = pacer.sleepAt(now);
    EXPECT_GE(sleep, 0.0);
    EXPECT_LE(sleep, kFrame + 1e-9);
    now += sleep;
    pacer.begin(now);
    starts.push_back(now);
    now += w;
  }
  return starts;
}

TEST(FramePacer, QuickFramesStartSixtyTimesASecond) {
  // from a frame that costs next to nothing (a still screen) to one that takes most of the tick
  for (double work : {0.0, 0.001, 0.012, 0.0166}) {
    const std::vector<double> starts = run(std::vector<double>(120, work));
    for (std::size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], kFrame, 1e-9) << work << " at " << i;
  }
}

TEST(FramePacer, AFrameThatWaitedForTheDisplayIsNotMadeToSleepAgain) {
  eng::FramePacer pacer;
  pacer.begin(0.0);
  EXPECT_NEAR(pacer.sleepAt(0.004), kFrame - 0.004, 1e-9);
  EXPECT_EQ(pacer.sleepAt(kFrame), 0.0);  // vsync used the frame's time
  EXPECT_NEAR(pacer.begin(kFrame), kFrame, 1e-9);
}

TEST(FramePacer, ALateFrameRestartsTheScheduleWithoutABurstAfterIt) {
  std::vector<double> work(30, 0.002);
  work[10] = 0.25;  // a slow load
  const std::vector<double> starts = run(work);
  EXPECT_NEAR(starts[11] - starts[10], 0.25, 1e-9);  // the next frame starts as soon as it can ...
  for (std::size_t i = 12; i < starts.size(); ++i)     // ... and the ones after keep the rate
    EXPECT_NEAR(starts[i] - starts[i - 1], kFrame, 1e-9) << i;
}

TEST(FramePacer, TheTimeBetweenFramesIsWhatPassed) {
  eng::FramePacer pacer;
  EXPECT_NEAR(pacer.begin(5.0), kFrame, 1e-12);  // the first frame counts as one frame's worth
  EXPECT_NEAR(pacer.begin(5.02), 0.02, 1e-12);
  EXPECT_NEAR(pacer.begin(5.5), 0.48, 1e-12);
}

}  // namespace
