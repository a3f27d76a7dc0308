#include <gtest/gtest.h>

#include <cstdlib>

#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/MazeLayout.h"
#include "games/Labyrinth/MazeSolver.h"

namespace Labyrinth {
namespace {

MazeGrid grid(const char* text) {
  auto g = parseMaze(text, "fixture");
  EXPECT_TRUE(g);
  return g ? *g : MazeGrid{};
}

TEST(LabyrinthSolver, TakesTheShortWayRoundAndStepsOneSideAtATime) {
  // Two ways from S to E: over the top (6 steps) or the long loop underneath.
  MazeGrid g = grid(
      "#######\n"
      "#.....#\n"
      "#S###E#\n"
      "#.###.#\n"
      "#.....#\n"
      "#######\n");
  auto path = solve(g);
  ASSERT_EQ(path.size(), 7u);
  EXPECT_EQ(path.front(), *g.start());
  EXPECT_EQ(path.back(), *g.end());
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
    EXPECT_TRUE(g.at(path[i].x, path[i].y).isWalkable);
  }
  EXPECT_EQ(path[1], (GridPos{1, 4}));  // up, not down
  auto corners = turningPoints(path);
  EXPECT_EQ(corners, (std::vector<GridPos>{{1, 3}, {1, 4}, {5, 4}, {5, 3}}));
  EXPECT_EQ(turns(path), 2);
}

TEST(LabyrinthSolver, NoWayGivesAnEmptyPath) {
  MazeGrid g = MazeGrid::filled(5, 3);
  g.Tap(1, 1);
  g.Tap(3, 1);
  g.at(1, 1).isStart = true;
  g.at(3, 1).isEnd = true;
  EXPECT_TRUE(solve(g).empty());
  g.at(3, 1).isEnd = false;
  EXPECT_TRUE(solve(g).empty());  // no end at all
  EXPECT_TRUE(turningPoints({}).empty());
  EXPECT_EQ(turns({{1, 1}}), 0);
}

TEST(LabyrinthSolver, LayoutFitsSquareCellsAndCentresTheGrid) {
  MazeGrid g = MazeGrid::filled(10, 5);
  // A 1000 × 1000 box: the width decides, 100 per cell, centred on (0, 0).
  MazeLayout l = MazeLayout::fit(g, {0, 0}, {1000, 1000});
  EXPECT_FLOAT_EQ(l.step, 100);
  EXPECT_EQ(l.centre({0, 0}), (eng::Vec2{-450, -200}));
  EXPECT_EQ(l.centre({9, 4}), (eng::Vec2{450, 200}));
  auto centres = l.centres({{0, 0}, {1, 0}});
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_EQ(centres[1], (eng::Vec2{-350, -200}));
  // A flat box: the height decides.
  EXPECT_FLOAT_EQ(MazeLayout::fit(g, {0, 0}, {1000, 100}).step, 20);
}

}  // namespace
}  // namespace Labyrinth
