// The duel's rules free of the scene: where a boat may lie, the computer's draw of its berths,
// Keld's aim, and the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/Battleships/Berths.h"
#include "games/Battleships/EnemyIA.h"
#include "games/Battleships/FleetFile.h"

namespace {

using namespace Battleships;

/// A board from rows of text, '#' a taken cell.
std::vector<bool> board(const std::vector<std::string>& rows) {
  // Cells are appended row after row, so cell (x, y) sits at index y * width + x; on five columns
  // (1, 1) is index 6. The rows must therefore be equally long.
  std::vector<bool> taken;
  for (const std::string& r : rows)
    for (char ch : r) taken.push_back(ch == '#');
  return taken;
}

TEST(BattleshipsBerths, FreeSpaceStaysOnTheBoardAndOffOtherBoats) {
  const std::vector<bool> b = board({".....", ".#...", ".....", ".....", "....."});
  struct Case {
    int x, y, length;
    bool horizontal, free;
  } cases[] = {
      {0, 0, 5, true, true},   {1, 0, 5, true, false},  // reaches past the right edge
      {0, 1, 2, true, false},  {2, 1, 3, true, true},   // the taken cell, and just after it
      {1, 2, 3, false, true},  {1, 0, 2, false, false},  // down onto the taken cell
      {4, 3, 2, false, true},  {4, 4, 2, false, false},  // past the bottom
      {-1, 0, 1, true, false}, {0, 0, 0, true, false},
  };
  // HasFreeSpace takes the row before the column, while the cases are written x first. A boat of 5
  // starting at x 1 would need columns 1 to 5, and the last column is 4.
  for (const Case& k : cases)
    EXPECT_EQ(HasFreeSpace(b, 5, k.y, k.x, k.length, k.horizontal), k.free)
        << "(" << k.x << ", " << k.y << ") length " << k.length << (k.horizontal ? " along" : " down");
}

TEST(BattleshipsBerths, TheDrawsNeverStartABoatWhereItWouldJustReachTheFarEdge) {
  const std::vector<bool> empty(25, false);
  // Length 5 is left out because the bound below would become 0 and no start could meet it; the
  // next test covers that boat.
  for (int length = 1; length <= 4; ++length)
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      eng::Random r(seed);
      std::optional<Berth> b = DrawBerth(empty, 5, length, r);
      ASSERT_TRUE(b);
      // The bound is strict: a boat of 3 would still fit at 2, covering 2, 3 and 4, but a draw may
      // only give 0 or 1. Only the coordinate along the boat is limited.
      EXPECT_LT(b->horizontal ? b->x : b->y, 5 - length) << "length " << length << " seed " << seed;
    }
}

TEST(BattleshipsBerths, ABoatAsLongAsTheBoardStillGetsABerth) {
  eng::Random r(3);
  // Rows 0 and 2 are free and every column is blocked by row 1, so the boat can only lie along one
  // of those two rows, starting at x 0.
  std::optional<Berth> b = DrawBerth(board({".....", "#####", ".....", "#####", "#####"}), 5, 5, r);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->x, 0);
  EXPECT_TRUE(b->horizontal);
  EXPECT_TRUE(b->y == 0 || b->y == 2);
}

TEST(BattleshipsBerths, WhenEveryDrawFailsAScanFindsTheBerthLeft) {
  // The only room for a boat of two is at the far start the draws never give.
  const std::vector<bool> b = board({"#####", "#####", "#####", "#####", "###.."});
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    eng::Random r(seed);
    // The free cells are (3, 4) and (4, 4). A boat of 2 has to start at x 3, which is 5 - 2 and so
    // outside what the draws give; each seed must end in the same berth through the scan.
    EXPECT_EQ(DrawBerth(b, 5, 2, r), (Berth{3, 4, true})) << "seed " << seed;
  }
  eng::Random r(1);
  EXPECT_FALSE(DrawBerth(b, 5, 3, r)) << "no room at all";
}

TEST(BattleshipsEnemyIA, KeldProbesRightLeftDownUpThenHunts) {
  struct Case {
    const char* why;
    std::vector<std::string> fired;
    Cell2 last;
    // Target holds x, y and whether the shot is a probe beside the last hit. Rows count downwards,
    // so down from (2, 2) is (2, 3) and up is (2, 1).
    Target expected;
  } cases[] = {
      {"right first", {".....", ".....", ".....", ".....", "....."}, {2, 2}, {3, 2, true}},
      {"left when right is fired at", {".....", ".....", "...#.", ".....", "....."}, {2, 2}, {1, 2, true}},
      {"down next", {".....", ".....", ".#.#.", ".....", "....."}, {2, 2}, {2, 3, true}},
      {"up last", {".....", ".....", ".#.#.", "..#..", "....."}, {2, 2}, {2, 1, true}},
      {"off the right edge, left", {".....", ".....", ".....", ".....", "....."}, {4, 0}, {3, 0, true}},
  };
  for (const Case& k : cases) {
    eng::Random r(5);
    EXPECT_EQ(ChooseShot(board(k.fired), 5, k.last, r), k.expected) << k.why;
  }
  // Nothing free around the last hit: a hunt, never a cell fired at.
  const std::vector<bool> boxed = board({".....", "..#..", ".#.#.", "..#..", "....."});
  eng::Random r(7);
  // The four neighbours of (2, 2) are taken, which leaves the probe no side to try. The other 21
  // cells are open to the hunt, so the checks ask for the kind of shot and a free cell, not for
  // one exact cell.
  std::optional<Target> t = ChooseShot(boxed, 5, Cell2{2, 2}, r);
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->probe);
  EXPECT_FALSE(boxed[static_cast<std::size_t>(t->y * 5 + t->x)]);
}

TEST(BattleshipsEnemyIA, AfterAHundredFailedDrawsKeldStillFires) {
  // One cell of 64 left: a hundred draws miss it about one time in five; the scan never does.
  std::vector<bool> fired(64, true);
  // Row 6, column 5 of a board eight wide, which is why the expected target reads x 5, y 6.
  fired[6 * 8 + 5] = false;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    eng::Random r(seed);
    // Without a last hit there is nothing to probe around, so the shot is a hunt. With 40 seeds,
    // about eight should run out of draws and reach the scan.
    EXPECT_EQ(ChooseShot(fired, 8, std::nullopt, r), (Target{5, 6, false})) << "seed " << seed;
  }
  eng::Random r(0);
  EXPECT_FALSE(ChooseShot(std::vector<bool>(64, true), 8, std::nullopt, r)) << "every cell fired at";
}

TEST(BattleshipsFleetFile, TheShippedSettingsGiveAWinnableGameAlone) {
  // The error count below covers what was written since this call, so messages from earlier tests
  // must go first.
  eng::log::clear();
  const Tuning t = loadTuning();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  ASSERT_FALSE(t.shipModels.empty());
  EXPECT_EQ(t.size, 5);
  EXPECT_GE(t.soloTries, t.totalHits() * 2) << "room for misses";
  // Whole-number division: on the 5 by 5 board the fleet may fill at most 12 cells. Together with
  // the checks around it, the tries lie between twice the fleet's cells and 24.
  EXPECT_LE(t.totalHits(), t.size * t.size / 2);
  EXPECT_LT(t.soloTries, t.size * t.size) << "a game alone is not a sure thing";
}

TEST(BattleshipsFleetFile, ABrokenLineIsLeftOutWithItsLineAndField) {
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {
      {"ship 3\n", "line 1: field 'ship'"},
      {"size 5\nship 9 1\n", "line 2: field 'length'"},
      {"ship 2 0\n", "line 1: field 'amount'"},
      {"size 3\nship 3 1\nship 2 1\n", "line 3: field 'amount': the fleet would fill more than half"},
      {"ship 4 1\nsize 3\n", "line 1: field 'length': longer than the board"},
      {"size two\n", "line 1: field 'size'"},
      {"soloTries -3\n", "line 1: field 'soloTries'"},
      {"colour red\n", "line 1: field 'colour'"},
      {"spacing 4 4\n", "line 1: field 'spacing'"},
  };
  for (const Case& k : cases) {
    eng::log::clear();
    parseTuning(k.text, "test.txt");
    EXPECT_TRUE(eng::log::contains(k.logged)) << k.text;
    // Exactly one error: a refused line must not set off further complaints about the same text.
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1) << k.text;
  }
  eng::log::clear();
  // The fleet fills 3 + 2 = 5 cells, well under half of 36, so both ships stay and only the 3
  // tries are too few. The trailing comment must not disturb its line.
  const Tuning t = parseTuning("size 6\nsoloTries 3\nship 3 1 # a comment\nship 2 1\n", "test.txt");
  ASSERT_EQ(t.shipModels.size(), 2u);
  EXPECT_EQ(t.shipModels[0].sprite, "battleships/ship_3");
  EXPECT_EQ(t.shipModels[0].enemySprite, "battleships/ship_keld_3");
  EXPECT_EQ(t.soloTries, 5) << "raised to the fleet's cells";
  EXPECT_TRUE(eng::log::contains("3 shots cannot sink 5 ship cells"));
}

}  // namespace
