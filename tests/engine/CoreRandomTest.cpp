/*
 * Checks the limits, the spread and the repeatability of seeded random draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

TEST(CoreRandom, IntegerDrawsExcludeTheUpperLimitAndCoverTheRest) {
  eng::Random r(42);
  std::map<int, int> seen;
  for (int i = 0; i < 6000; ++i) ++seen[r.range(-2, 4)];
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, -2);
  EXPECT_EQ(seen.rbegin()->first, 3);
  for (auto [v, n] : seen) EXPECT_GT(n, 800) << v;  // about 1000 each
  EXPECT_EQ(r.range(5, 5), 5);
  // With an empty or reversed range the first limit is returned.
  EXPECT_EQ(r.range(5, 1), 5);
}

TEST(CoreRandom, FloatDrawsStayWithinBothLimitsAndSeedsRepeat) {
  eng::Random a(7), b(7);
  // Started at the opposite ends, so that the draws themselves must move both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = a.range(0.f, 1.f);
    EXPECT_EQ(v, b.range(0.f, 1.f));
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.f);
  EXPECT_LE(hi, 1.f);
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}
