// The numbers of the racing quiz's answer boxes: all different, the sum among them once, and
// drawn without ever waiting, however few wrong answers the range holds.
#include <algorithm>
#include <set>

#include "games/Racing/Answers.h"
#include "tests/support/Headless.h"

namespace {

class RacingAnswers : public test::Headless {};

TEST_F(RacingAnswers, FourBoxesFromTheDefaultRangeDrawTheirWrongAnswersWithoutLoopingForever) {
  struct Case {
    int minValue, maxValue, boxes;
    int low, high;  // the wrong answers' range, widened where it holds too few
  };
  // With 2 and 5 the range [2, 5) holds three numbers; less the sum, two: too few for four boxes.
  const Case cases[] = {
      {2, 5, 2, 2, 5}, {2, 5, 3, 2, 5}, {2, 5, 4, 2, 6}, {5, 5, 4, 2, 10}, {9, 9, 4, 6, 10}, {0, 1, 3, 0, 3}, {1, 9, 4, 1, 9},
  };
  for (const Case& c : cases) {
    for (int z = c.minValue; z <= std::max(c.minValue, std::min(c.maxValue, 9)); ++z) {
      SCOPED_TRACE(testing::Message() << "range " << c.minValue << " to " << c.maxValue << ", " << c.boxes << " boxes, sum " << z);
      std::set<int> seen;
      for (int round = 0; round < 200; ++round) {
        const ::Racing::AnswerDraw d = ::Racing::DrawAnswers(z, c.boxes, c.minValue, c.maxValue);
        ASSERT_EQ(d.values.size(), static_cast<std::size_t>(c.boxes));
        ASSERT_EQ(d.values.front(), z) << "the sum comes first";
        ASSERT_TRUE(::Racing::IsArrayUnique(d.values)) << "never a number twice";
        for (std::size_t i = 1; i < d.values.size(); ++i) {
          ASSERT_NE(d.values[i], z);
          ASSERT_GE(d.values[i], d.low);
          ASSERT_LT(d.values[i], d.high);
          seen.insert(d.values[i]);
        }
        if (c.low == c.minValue && c.high == c.maxValue) {
          ASSERT_FALSE(d.widened);
        }
      }
      // The range grows only as far as it must, for the sum that needs it most.
      const ::Racing::AnswerDraw d = ::Racing::DrawAnswers(z, c.boxes, c.minValue, c.maxValue);
      EXPECT_LE(d.high, c.high);
      EXPECT_GE(d.low, c.low);
      EXPECT_EQ(static_cast<int>(seen.size()), d.high - d.low - (z >= d.low && z < d.high ? 1 : 0)) << "every wrong answer can come";
    }
  }
}

}  // namespace
