/*
 * Runs the timed routines on an owner component and counts their callbacks while the test advances
 * the engine frame by frame. Starting a routine calls nothing yet; the callbasks come as frames
 * pass. Do follows real time, whereas the progress loops follow game time and so slow down with
 * the time scale. Destroying the owner's object stops whatever it was running.
 */
#include <vector>

#include "components/Routines.h"
#include "components/Utils.h"
#include "tests/support/Headless.h"

namespace {

struct Owner : eng::Component {};

class MossbrightRoutines : public test::Headless {
 protected:
  // Built anew for each test, after the base class has set up the engine in which the object is
  // created.
  Owner& owner = eng::Object::create("Owner").add<Owner>();
};

TEST_F(MossbrightRoutines, DoWaitsRealTimeEvenWhenTheGameIsPaused) {
  engine->time().setTimeScale(0);
  int calls = 0;
  owner.startRoutine(Mossbright::Routines::Do(0.5f, [&] { ++calls; }));
  frames(29);  // 29/60 s of real time
  EXPECT_EQ(calls, 0);
  // The wait of 0.5 s is 30 frames; going on to 31 leaves one frame for rounding.
  frames(2);
  EXPECT_EQ(calls, 1);
  frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(MossbrightRoutines, ActionRoutineWithNoWaitCallsOnTheNextFrame) {
  int calls = 0;
  owner.startRoutine(Mossbright::Utils::ActionRoutine(0, [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(MossbrightRoutines, DoWhileDoWithNoDurationCallsTheEndOnceAndNeverTheMethod) {
  // A zero or negative duration must skip the progress steps, yet the end callback still has to
  // come, exactly once.
  for (float duration : {0.f, -1.f}) {
    int steps = 0, ends = 0;
    owner.startRoutine(Mossbright::Routines::DoWhileDo(duration, [&](float) { ++steps; }, [&] { ++ends; }));
    frames(5);
    EXPECT_EQ(steps, 0) << duration;
    EXPECT_EQ(ends, 1) << duration;
  }
}

TEST_F(MossbrightRoutines, ProgressLoopNeverStartsAtZeroAndEndsAtOneOrJustAbove) {
  std::vector<float> seen;
  int ends = 0;
  owner.startRoutine(Mossbright::Routines::DoWhileDo(0.5f, [&](float f) { seen.push_back(f); }, [&] { ++ends; }));
  EXPECT_TRUE(seen.empty());  // nothing before the first frame has passed
  frames(40);
  ASSERT_NEAR(static_cast<double>(seen.size()), 30, 1);  // 0.5 s of 1/60 s frames
  EXPECT_GT(seen.front(), 0.f);
  // The first step already counts one frame: 1/60 s out of 0.5 s is 1/30.
  EXPECT_NEAR(seen.front(), 1.f / 30.f, 1e-4);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_GE(seen.back(), 1.f - 1e-5f);
  // Progress is not cut off at 1, but it may pass it by less than one frame's share.
  EXPECT_LT(seen.back(), 1.f + 1.f / 30.f);
  EXPECT_EQ(ends, 1);
}

TEST_F(MossbrightRoutines, ProgressLoopRunsOnGameTime) {
  engine->time().setTimeScale(0.5f);
  int steps = 0;
  bool ended = false;
  owner.startRoutine(Mossbright::Routines::DoWhileDo(0.5f, [&](float) { ++steps; }, [&] { ended = true; }));
  frames(40);
  EXPECT_FALSE(ended);  // 40 frames are only a third of a second of game time
  // That makes 65 frames, or about 0.54 s of game time at half speed, just past the 0.5 s
  // duration.
  frames(25);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(steps, 60, 1);
}

TEST_F(MossbrightRoutines, RoutinesEndWithTheirOwner) {
  int steps = 0, calls = 0;
  owner.startRoutine(Mossbright::Utils::ActionLoopRoutine(1.f, [&](float) { ++steps; }));
  owner.startRoutine(Mossbright::Routines::Do(0.2f, [&] { ++calls; }));
  frames(3);
  owner.object().destroy();
  frames(1);
  // Counted after the frame that follows the destruction, so a last step during that frame would
  // not fail the test.
  const int stepsAtDeletion = steps;
  // These 90 frames are 1.5 s, longer than both routines, so either would have shown itself had it
  // gone on.
  frames(90);
  EXPECT_EQ(steps, stepsAtDeletion);
  EXPECT_EQ(calls, 0);
}

}  // namespace
