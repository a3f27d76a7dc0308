// Where the coordinates grid's buildings may stand: the free-route rule on small drawn grids,
// every random placement checked against a route search of the test's own, and the placements
// that can never succeed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/BattleshipsWorld/PlacementRules.h"

namespace {

using namespace BattleshipsWorld;

/// A grid drawn as rows of '.' (free) and '#' (a building).
IdGrid drawn(const std::vector<std::string>& rows) {
  IdGrid g(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < g.columns; ++x) g.at(y, x) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#' ? 9 : 0;
  return g;
}

/// A route of free cells from the left column to the right one, found by a depth-first walk
/// that may go anywhere (the game's search never steps back into the left column, which
/// changes nothing: a route that does can start from there instead).
bool routeAcross(const IdGrid& g) {
  std::vector<char> seen(g.cells.size(), 0);
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < g.rows; ++y)
    if (g.at(y, 0) == 0) stack.push_back({y, 0});
  while (!stack.empty()) {
    auto [y, x] = stack.back();
    stack.pop_back();
    if (!g.inside(y, x) || g.at(y, x) != 0 || seen[static_cast<std::size_t>(x + y * g.columns)]) continue;
    seen[static_cast<std::size_t>(x + y * g.columns)] = 1;
    if (x == g.columns - 1) return true;
    stack.insert(stack.end(), {{y + 1, x}, {y - 1, x}, {y, x + 1}, {y, x - 1}});
  }
  return false;
}

TEST(BattleshipsWorldPlacement, TheFreeRouteRuleOnDrawnGrids) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    bool route;
  };
  const Case cases[] = {
      {"an empty grid", {"....", "....", "...."}, true},
      {"a wall with a gap at the bottom", {".#..", ".#..", "...."}, true},
      {"a wall across every row", {".#..", ".#..", ".#.."}, false},
      {"a winding way round two walls", {"..#.", "#.#.", "#..."}, true},
      {"the way starts only in the last row", {"#...", "#.#.", "..#."}, true},
      {"the right column closed", {"...#", "...#", "...#"}, false},
      {"the left column closed", {"#...", "#...", "#..."}, false},
      {"a corner closed, a way below it", {".#..", "#...", "...."}, true},
      {"cut off by a diagonal wall", {"..#.", ".#..", "#..."}, false},
      {"one column", {"#", ".", "#"}, true},
  };
  for (const Case& c : cases) {
    const IdGrid g = drawn(c.grid);
    EXPECT_EQ(CheckPath(g), c.route) << c.what;
    EXPECT_EQ(routeAcross(g), c.route) << c.what << " (the test's own search)";
  }
}

TEST(BattleshipsWorldPlacement, EveryPlacementLeavesAFreeRouteAcross) {
  // Many towns on several boards, with buildings big enough to make walls: after every single
  // building the route search of the test still finds a way across.
  struct Board {
    int columns, rows;
    std::vector<Size2> pieces;
  };
  const Board boards[] = {
      {8, 6, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
      {10, 10, {{1, 4}, {1, 4}, {1, 4}, {2, 3}, {1, 5}, {3, 1}, {1, 1}, {1, 1}}},
      {4, 3, {{1, 2}, {1, 2}, {1, 2}, {1, 1}}},
      {20, 10, {{1, 9}, {1, 9}, {1, 9}, {1, 9}, {2, 2}}},
  };
  int placed = 0;
  for (const Board& b : boards)
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      eng::Random random(seed);
      IdGrid ids(b.rows, b.columns);
      int id = 1;
      for (Size2 size : b.pieces) {
        int y = -1, x = -1;
        if (!DrawPlacement(size, ids, id, true, random, y, x)) break;
        ++placed;
        ASSERT_TRUE(routeAcross(ids)) << b.columns << "x" << b.rows << " seed " << seed << " building " << id;
        for (int dy = 0; dy < size.y; ++dy)
          for (int dx = 0; dx < size.x; ++dx) ASSERT_EQ(ids.at(y + dy, x + dx), id) << "written where it was placed";
        ++id;
      }
    }
  EXPECT_GT(placed, 400) << "most buildings find a place";
}

TEST(BattleshipsWorldPlacement, BuildingsThatCanNeverFitFailAfterEveryAttemptAndLeaveTheGridAsItWas) {
  struct Case {
    const char* what;
    Size2 size;
  };
  const Case cases[] = {
      {"wider than the grid", {11, 1}},
      {"as tall as the grid: a wall across every row", {1, 10}},
      {"no cells at all", {0, 0}},
  };
  for (const Case& c : cases) {
    eng::Random random(7);
    IdGrid ids(10, 10);
    ids.at(4, 4) = 1;
    const IdGrid before = ids;
    int y = -1, x = -1;
    EXPECT_FALSE(DrawPlacement(c.size, ids, 2, true, random, y, x)) << c.what;
    EXPECT_EQ(ids.cells, before.cells) << c.what;
  }
  // Without the route rule the wall fits: only overlap is refused, and buildings may touch.
  eng::Random random(7);
  IdGrid ids(10, 10);
  int y = -1, x = -1;
  EXPECT_TRUE(DrawPlacement({1, 10}, ids, 1, false, random, y, x));
  EXPECT_TRUE(HasSpace(0, x == 9 ? 8 : x + 1, {1, 10}, ids)) << "right beside it";
  EXPECT_FALSE(HasSpace(0, x, {1, 1}, ids)) << "on top of it";
}

}  // namespace
