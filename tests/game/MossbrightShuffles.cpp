// Shuffle properties, checked over many draws from a fixed seed.
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "components/Draws.h"
#include "components/Utils.h"
#include "tests/support/Headless.h"

namespace {

using Mossbright::Utils;

// Seeds the generator before each test, which keeps the statistical checks below from failing by
// chance on some runs.
class MossbrightShuffles : public test::Headless {
 protected:
  MossbrightShuffles() { engine->random().setSeed(20261223); }
};

// For an even chance, 6000 draws give about 3000 with a standard deviation near 39, so the
// tolerance of 4 % (240) is roughly six deviations wide.
constexpr int kDraws = 6000;

TEST_F(MossbrightShuffles, ShuffleMovesEveryElement) {
  // Two elements always swap; three give one of the two rotations, about half each.
  for (int i = 0; i < 100; ++i) {
    std::vector<int> two{0, 1};
    Utils::Shuffle(two);
    ASSERT_EQ(two, (std::vector<int>{1, 0}));
  }
  std::map<std::vector<int>, int> three;
  for (int i = 0; i < kDraws; ++i) {
    std::vector<int> v{0, 1, 2};
    Utils::Shuffle(v);
    ++three[v];
  }
  // Of the six orders of three elements, the unchanged one and the three single swaps leave
  // something in place, so only the two rotations may occur.
  ASSERT_EQ(three.size(), 2u);
  EXPECT_NEAR(three[(std::vector<int>{1, 2, 0})], kDraws / 2, kDraws * 0.04);
  EXPECT_NEAR(three[(std::vector<int>{2, 0, 1})], kDraws / 2, kDraws * 0.04);
  // Longer lists: nothing ever stays in place.
  for (int i = 0; i < 1000; ++i) {
    std::vector<std::string> v{"a", "b", "c", "d", "e", "f", "g"};
    const auto before = v;
    Utils::Shuffle(v);
    // The letters all differ, so an equal letter at the same index means that element did not
    // move.
    for (std::size_t k = 0; k < v.size(); ++k) ASSERT_NE(v[k], before[k]);
  }
  // With fewer than two elements nothing can move, and the list must come back as it was.
  std::vector<int> empty, one{7};
  Utils::Shuffle(empty);
  Utils::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(MossbrightShuffles, ShuffleArrayGivesEveryOrderTheSameChance) {
  int stayed = 0;
  for (int i = 0; i < kDraws; ++i) {
    std::array<int, 2> two{0, 1};
    Utils::ShuffleArray(two);
    // Unlike Shuffle, this one may leave elements in place: the pair should stay unswapped in
    // about half of the draws.
    stayed += two[0] == 0;
  }
  EXPECT_NEAR(stayed, kDraws / 2, kDraws * 0.04);

  // All 24 orders of four, each near 1/24; a chi-square far above its 23 degrees of freedom
  // (p = 0.001 at 49.7) means a biased shuffle such as swapping with any cell.
  std::map<std::vector<int>, int> counts;
  // Gives an expected count of 1000 for each of the 24 orders, the figure used in the sum below.
  const int draws = 24000;
  for (int i = 0; i < draws; ++i) {
    std::vector<int> v{0, 1, 2, 3};
    Utils::ShuffleArray(v);
    ++counts[v];
  }
  // An order that was never drawn would have no map entry and add nothing to the sum, so all 24
  // must be present first.
  ASSERT_EQ(counts.size(), 24u);
  double chi = 0;
  // An order seen 1050 times adds 50 * 50 / 1000 = 2.5.
  for (const auto& [order, n] : counts) chi += (n - 1000.0) * (n - 1000.0) / 1000.0;
  EXPECT_LT(chi, 49.7);
}

TEST_F(MossbrightShuffles, ShuffleArray2KeepsPairsTogether) {
  std::vector<int> keys = Utils::IndexedArray(10);
  std::vector<std::string> names;
  for (int k : keys) names.push_back(fmt::format("n{}", k));
  names.push_back("spare");  // the second array may be longer
  Utils::ShuffleArray2(keys, names);
  EXPECT_NE(keys, Utils::IndexedArray(10));
  // Each name carries its key's number, so a pair that was split up shows as a mismatch. The loop
  // ends with the keys and leaves the spare name to the next check.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(names[i], fmt::format("n{}", keys[i]));
  EXPECT_EQ(names.back(), "spare");
}

TEST_F(MossbrightShuffles, ShuffleArray2RefusesAShorterSecondArray) {
  std::vector<int> a{1, 2, 3, 4}, b{1, 2};
  Utils::ShuffleArray2(a, b);
  // The lengths are checked before anything moves: a refused call leaves both arrays whole, not
  // partly shuffled.
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(b, (std::vector<int>{1, 2}));
  EXPECT_TRUE(eng::log::contains("ShuffleArray2: the second array (2 elements) is shorter than the first (4)"));
}

TEST_F(MossbrightShuffles, ShuffledIndexArrayIsAPermutation) {
  std::vector<int> v = Utils::ShuffledIndexArray(50);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  // Sorting back to 0..49 proves that each index occurs exactly once.
  EXPECT_EQ(sorted, Utils::IndexedArray(50));
  EXPECT_NE(v, Utils::IndexedArray(50));
  EXPECT_TRUE(Utils::ShuffledIndexArray(-3).empty());
}

TEST_F(MossbrightShuffles, IntDrawStaysBetweenItsLimitsEitherWayRound) {
  struct Case { int a, b, lo, hi; };  // every result in lo..hi, each of them reached
  // The smaller limit is included and the larger is not, in either order: 7, 3 draws from 3 to 6.
  // Equal limits return that number.
  const Case cases[] = {{0, 4, 0, 3}, {5, 5, 5, 5}, {7, 3, 3, 6}, {-2, -6, -6, -3}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    std::vector<int> seen(static_cast<std::size_t>(c.hi - c.lo + 1));
    for (int i = 0; i < 400; ++i) {
      const int v = Mossbright::IntDraw(c.a, c.b);
      ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
      // Shifts the value to a counter index, so for -6..-3 a draw of -6 counts in cell 0. The two
      // assertions above leave the test before a stray value could index outside the vector.
      ++seen[static_cast<std::size_t>(v - c.lo)];
    }
    for (int n : seen) EXPECT_GT(n, 0) << c.a << ".." << c.b;
  }
}

}  // namespace
