/*
 * Runs three headless frames and checks that the engine counted them.
 */
#include "tests/support/Headless.h"

using SmokeTest = test::Headless;

TEST_F(SmokeTest, EngineRunsFrames) {
  frames(3);
  EXPECT_EQ(engine->time().frameCount(), 3);
}
