/*
 * Draws many random sums and checks the rules that hold for each draw, since the single values are
 * not predictable from the arguments. The fixture seeds the engine's random generator before each
 * test, and the Operations functions draw their operands from there. Where a whole range must be
 * reachable, the tests also gather the results in a set and compare it with the expected values.
 * The text form of an operation needs no engine and is tested without the fixture.
 */
#include <set>
#include <utility>

#include "components/Operations.h"
#include "tests/support/Headless.h"

namespace {

using Mossbright::Operation;
using Mossbright::Operations;

class MossbrightOperations : public test::Headless {
 protected:
  // With a fixed seed the same draws come back on each run, so a failure can be repeated.
  MossbrightOperations() { engine->random().setSeed(7); }
};

TEST_F(MossbrightOperations, AdditionWithOneResultIsOnePlusZero) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Operations::Addition(1, 1), Operation(1, 0, 1));
}

TEST_F(MossbrightOperations, AdditionReachesBothLimitsAndNeedsNoZeroSummandAboveTheMinimum) {
  std::set<int> results;
  for (int i = 0; i < 3000; ++i) {
    const Operation op = Operations::Addition(0, 10);
    ASSERT_EQ(op.x + op.y, op.z);
    ASSERT_GE(op.z, 0);
    ASSERT_LE(op.z, 10);
    ASSERT_GE(op.x, 0);
    // Only 0 + 0 = 0 may have a zero second summand; above that y must be at least 1, while x may
    // still be 0.
    if (op.z != 0) {
      ASSERT_GT(op.y, 0) << op.ToString();
    }
    results.insert(op.z);
  }
  EXPECT_EQ(results.size(), 11u);  // 0 and 10 included
}

TEST_F(MossbrightOperations, AdditionWithSummandLimits) {
  for (int i = 0; i < 2000; ++i) {
    // The summand limits 2 and 4 bind x alone and leave out the upper one, so x is 2 or 3 and y is
    // whatever completes the result.
    const Operation op = Operations::Addition(5, 9, 2, 4);
    ASSERT_EQ(op.x + op.y, op.z);
    ASSERT_GE(op.x, 2);
    ASSERT_LT(op.x, 4);
  }
}

TEST_F(MossbrightOperations, AdditionWithReversedLimitsNeverGoesNegative) {
  // Addition(1, 3, 5, 8): every result is below the smallest summand, so no summand fits and x
  // stays at most z. Addition(5, 3): the result limits the wrong way round.
  std::set<int> reversedResults;
  for (int i = 0; i < 2000; ++i) {
    for (const Operation op : {Operations::Addition(1, 3, 5, 8), Operations::Addition(5, 3)}) {
      ASSERT_EQ(op.x + op.y, op.z) << op.ToString();
      ASSERT_GE(op.y, 0) << op.ToString();
      ASSERT_LE(op.x, op.z) << op.ToString();
    }
    const Operation reversed = Operations::Addition(5, 3);
    reversedResults.insert(reversed.z);
  }
  // Reversed result limits still include both ends, unlike the operand limits of the other
  // operations.
  EXPECT_EQ(reversedResults, (std::set<int>{3, 4, 5}));
}

TEST_F(MossbrightOperations, SubstractionAndMultiplicationStayBetweenTheirBounds) {
  struct Case { int min, max, lo, hi; };  // operands from lo to hi
  // The larger bound is left out whichever way round they come: 1, 9 gives 1 to 8 and 7, 3 gives 3
  // to 6. Equal bounds give that one number.
  for (Case c : {Case{1, 9, 1, 8}, Case{7, 3, 3, 6}, Case{4, 4, 4, 4}}) {
    for (int i = 0; i < 500; ++i) {
      const Operation s = Operations::Substraction(c.min, c.max);
      // Ordered operands keep the difference from going negative. Together with y >= lo and x <=
      // hi below, this also holds both operands inside the range.
      ASSERT_GE(s.x, s.y);
      ASSERT_EQ(s.z, s.x - s.y);
      ASSERT_GE(s.y, c.lo);
      ASSERT_LE(s.x, c.hi);
      const Operation m = Operations::Multiplication(c.min, c.max);
      ASSERT_EQ(m.z, m.x * m.y);
      for (int f : {m.x, m.y}) {
        ASSERT_GE(f, c.lo) << c.min << ".." << c.max;
        ASSERT_LE(f, c.hi) << c.min << ".." << c.max;
      }
    }
  }
}

TEST_F(MossbrightOperations, DivisionIsAlwaysExactAndUsesAllTwelvePairs) {
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < 2000; ++i) {
    const Operation op = Operations::Division();
    // Multiplying back exposes a remainder that integer division would hide: 17 / 6 gives 2, but 2
    // * 6 is 12.
    ASSERT_EQ(op.z * op.y, op.x) << op.x << " / " << op.y;
    pairs.insert({op.x, op.y});
  }
  EXPECT_EQ(pairs.size(), 12u);
  EXPECT_TRUE(pairs.contains({18, 6}));
}

TEST(MossbrightOperation, ToStringWritesAPlusWhateverTheOperation) {
  EXPECT_EQ(Operation(18, 6, 3).ToString(), "18 + 6 = 3");
  EXPECT_EQ(Operation().ToString(), "0 + 0 = 0");
}

}  // namespace
