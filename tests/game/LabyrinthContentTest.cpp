/*
 * Tests the maze pools twice over: first the mazes the game really loads, then the list reader
 * against small files written to a temporary asset folder. The content tests call loadPools()
 * afresh, stop unless the pools they need are there, and measure the grids with the solver and the
 * wall geometry. The log is shared between tests, so those that count its lines clear it
 * beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/MazeLayout.h"
#include "games/Labyrinth/MazeMetrics.h"
#include "games/Labyrinth/MazePools.h"
#include "games/Labyrinth/MazeSolver.h"
#include "games/Labyrinth/WallGeometry.h"
#include "tests/game/TempAssetFolder.h"

namespace Labyrinth {
namespace {

// Puts the tutorial first, if there is one, then the pools in order. The pointers lead into p, so
// p must outlive the result and its pools must not change meanwhile.
std::vector<const NamedMaze*> everyMaze(const MazePools& p) {
  std::vector<const NamedMaze*> out;
  if (p.tutorial) out.push_back(&*p.tutorial);
  for (const auto& pool : p.pools)
    for (const auto& m : pool) out.push_back(&m);
  return out;
}

TEST(LabyrinthContent, EveryMazeLoadsWithOneStartOneEndAndAWayForTheBall) {
  eng::log::clear();
  MazePools pools = loadPools();
  EXPECT_EQ(eng::log::lines().size(), 0u) << eng::log::lines()[0].text;
  ASSERT_TRUE(pools.complete());
  for (const auto& pool : pools.pools) EXPECT_GE(pool.size(), 3u);

  const float radius = kBallDiameter / 2;
  for (const NamedMaze* m : everyMaze(pools)) {
    SCOPED_TRACE(m->file);
    int starts = 0, ends = 0;
    // Counts the flags cell by cell, because a grid can carry more than one flagged cell while
    // start() and end() name just one.
    for (const WallCell& c : m->grid.cells()) {
      starts += c.isStart;
      ends += c.isEnd;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    auto path = solve(m->grid);
    ASSERT_FALSE(path.empty());
    // Roll the ball's centre along the path in small steps: it never touches a pipe.
    MazeLayout cells;  // cell units, as the wall outlines are measured
    auto points = cells.centres(path);
    // Starts far above any real distance, so the first sample replaces it.
    float closest = 1e9f;
    // Each leg between neighbouring points is sampled at 21 places, both ends included, because a
    // centre can be clear of the walls while the way between two centres is not.
    for (std::size_t i = 1; i < points.size(); ++i)
      for (int s = 0; s <= 20; ++s)
        closest = std::min(closest, distanceToWalls(m->grid, eng::Vec2::lerp(points[i - 1], points[i], s / 20.f)));
    EXPECT_GT(closest, radius);
    // A finger still steers in the smallest cell the maze gets on the reference screen.
    MazeLayout screen = MazeLayout::fit(m->grid, {0, 0}, kMazeAreaPixels);
    EXPECT_GE(screen.step, kMinCellPixels);
  }
}

TEST(LabyrinthContent, PoolsGrowInSizeAndTurns) {
  MazePools pools = loadPools();
  ASSERT_TRUE(pools.complete());
  // Turns start at -1 so that a first pool averaging 0 turns still counts as growth; area can
  // start at 0 because a maze always has cells.
  double lastArea = 0, lastTurns = -1;
  for (std::size_t i = 0; i < pools.pools.size(); ++i) {
    SCOPED_TRACE(MazePools::kPoolNames[i]);
    double area = 0, turnCount = 0;
    for (const NamedMaze& m : pools.pools[i]) {
      area += m.grid.colums() * m.grid.rows();
      turnCount += turns(solve(m.grid));
    }
    // Averages rather than sums, so a pool cannot pass merely by holding more mazes. The division
    // needs a pool that is not empty, hence the assert on complete() before the loop.
    area /= pools.pools[i].size();
    turnCount /= pools.pools[i].size();
    EXPECT_GT(area, lastArea);
    EXPECT_GT(turnCount, lastTurns);
    lastArea = area;
    lastTurns = turnCount;
  }
}

TEST(LabyrinthContent, TutorialWayIsAlongThenUpAsTheHandTracesIt) {
  // The hand goes from the ball across to below the flag, then up to it.
  MazePools pools = loadPools();
  ASSERT_TRUE(pools.tutorial);
  const MazeGrid& g = pools.tutorial->grid;
  auto corners = turningPoints(solve(g));
  // Three points are the start, a single bend and the end. The bend has the end's x and the
  // start's y, so the way runs sideways first.
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_EQ(corners[1], (GridPos{g.end()->x, g.start()->y}));
  EXPECT_GT(g.end()->y, g.start()->y);
}

TEST(LabyrinthContent, LaterStagesReplayTheLastPool) {
  struct Case {
    int stage, pool;
  };
  // Stage 1 maps to pool 0 and stage 4 to pool 3. Higher stages stay at 3, and zero or negative
  // stages are held at 0.
  for (Case k : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 3}, Case{12, 3}, Case{0, 0}, Case{-3, 0}})
    EXPECT_EQ(poolIndexForStage(k.stage), k.pool) << "stage " << k.stage;
}

class LabyrinthPoolList : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::clear(); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(root / "levels/Labyrinth" / name) << text;
  }
  // Must stay declared before root, which is initialised from it; members are built in declaration
  // order.
  test::TempAssetFolder assets{"levels/Labyrinth"};
  std::filesystem::path root = assets.path();
};

TEST_F(LabyrinthPoolList, BadEntriesAreLeftOutWithALineEachAndEmptyPoolsAreNamed) {
  const std::string good = "#####\n#S.E#\n#####\n";
  write("a.txt", good);
  write("b.txt", "#####\n#S#E#\n#####\n");  // no way through
  write("c.txt", good);
  write("pools.txt",
        "# a comment\n"
        "\n"
        "tutorial a.txt c.txt\n"
        "easy a.txt b.txt missing.txt\n"
        "medium ../pools.txt sub/a.txt\n"
        "Hard a.txt\n"
        "reallyHard c.txt\n");
  MazePools p = loadPools();
  ASSERT_TRUE(p.tutorial);
  EXPECT_EQ(p.tutorial->file, "levels/Labyrinth/a.txt");
  ASSERT_EQ(p.pools[0].size(), 1u);
  EXPECT_EQ(p.pools[0][0].file, "levels/Labyrinth/a.txt");
  EXPECT_TRUE(p.pools[1].empty());
  EXPECT_TRUE(p.pools[2].empty());
  EXPECT_EQ(p.pools[3].size(), 1u);
  EXPECT_FALSE(p.complete());
  const char* expected[] = {
      "line 3: a second tutorial maze 'c.txt' is left out",
      "Maze 'levels/Labyrinth/b.txt' row 2 column 2: no way through",
      "'levels/Labyrinth/missing.txt' not found",
      "line 5: '../pools.txt' is not a plain file name",
      "line 5: 'sub/a.txt' is not a plain file name",
      "line 6: unknown pool 'Hard'",
      "the pool 'medium' has no playable maze",
      "the pool 'hard' has no playable maze",
  };
  for (const char* e : expected) EXPECT_TRUE(eng::log::contains(e)) << e;
  // With each expected text found above, an equal count shows that nothing else was logged.
  EXPECT_EQ(eng::log::lines().size(), std::size(expected));
}

TEST_F(LabyrinthPoolList, MissingListSaysThereIsNothingToPlay) {
  MazePools p = loadPools();
  EXPECT_FALSE(p.complete());
  EXPECT_TRUE(eng::log::contains("no maze list 'levels/Labyrinth/pools.txt'"));
}

}  // namespace
}  // namespace Labyrinth
