#include <gtest/gtest.h>

#include <random>

#include "games/Labyrinth/MazeGrid.h"
#include "games/Labyrinth/WallCell.h"
#include "games/Labyrinth/WallGeometry.h"

namespace Labyrinth {
namespace {

struct Row {
  bool r, l, t, b;
  WallSprite sprite;
  int rotation;  // -1: left as it was
};

// Every combination of wall neighbours and the shape it must show.
const Row kTable[] = {
    {false, false, false, false, WallSprite::island, -1},
    {false, false, false, true, WallSprite::endWall, 180},
    {false, false, true, false, WallSprite::endWall, 0},
    {false, false, true, true, WallSprite::wall, 0},
    {false, true, false, false, WallSprite::endWall, 90},
    {false, true, false, true, WallSprite::corner, 90},
    {false, true, true, false, WallSprite::corner, 0},
    {false, true, true, true, WallSprite::threeWalls, 0},
    {true, false, false, false, WallSprite::endWall, 270},
    {true, false, false, true, WallSprite::corner, 180},
    {true, false, true, false, WallSprite::corner, 270},
    {true, false, true, true, WallSprite::threeWalls, 180},
    {true, true, false, false, WallSprite::wall, 90},
    {true, true, false, true, WallSprite::threeWalls, 90},
    {true, true, true, false, WallSprite::threeWalls, 270},
    {true, true, true, true, WallSprite::fullWall, -1},
};

TEST(LabyrinthWall, CheckSpritePicksShapeAndRotationForEveryNeighbourCombination) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(testing::Message() << "R " << row.r << " L " << row.l << " T " << row.t << " B " << row.b);
    WallCell c;
    c.wallRight = row.r;
    c.wallLeft = row.l;
    c.wallTop = row.t;
    c.wallBot = row.b;
    c.rotation = 45;  // a rotation no row sets, to see which rows leave it alone
    c.CheckSprite();
    EXPECT_EQ(spriteName(c.sprite), spriteName(row.sprite));
    EXPECT_EQ(c.rotation, row.rotation < 0 ? 45 : row.rotation);
  }
}

TEST(LabyrinthWall, TurnedShapeJoinsExactlyTheNeighboursThatAreWalls) {
  // The art and the colliders are drawn unrotated; turned as the table says, every shape must
  // reach the sides whose neighbours are walls and no other, or joined cells would show gaps.
  for (const Row& row : kTable) {
    SCOPED_TRACE(testing::Message() << "R " << row.r << " L " << row.l << " T " << row.t << " B " << row.b);
    WallLook look = lookFor(row.r, row.l, row.t, row.b);
    for (int before : {0, 90, 180, 270}) {
      Sides joined = joinedSides(look.sprite, look.rotation.value_or(before));
      EXPECT_EQ(joined, (Sides{row.r, row.l, row.t, row.b}));
      // The collider reaches a cell side exactly where the shape joins it.
      bool reaches[4] = {};
      for (const Polygon& p : wallPieces(look.sprite, look.rotation.value_or(before)))
        for (eng::Vec2 v : p) {
          reaches[0] |= v.x > 0.499f;
          reaches[1] |= v.x < -0.499f;
          reaches[2] |= v.y > 0.499f;
          reaches[3] |= v.y < -0.499f;
        }
      EXPECT_EQ((Sides{reaches[0], reaches[1], reaches[2], reaches[3]}), joined);
    }
  }
}

TEST(LabyrinthWall, UpdateCellTogglesOneFlagAndReshapesOnlyWalls) {
  struct Case {
    WallChenage type;
    bool WallCell::*flag;
  };
  const Case cases[] = {{WallChenage::LeftWall, &WallCell::wallLeft},
                        {WallChenage::RightWall, &WallCell::wallRight},
                        {WallChenage::BottomWall, &WallCell::wallBot},
                        {WallChenage::TopWall, &WallCell::wallTop}};
  for (const Case& k : cases) {
    WallCell wall;  // four wall neighbours: fullWall
    wall.CheckSprite();
    EXPECT_TRUE(wall.UpdateCell(k.type));
    EXPECT_FALSE(wall.*k.flag);
    EXPECT_EQ(wall.sprite, WallSprite::threeWalls);
    int set = wall.wallLeft + wall.wallRight + wall.wallTop + wall.wallBot;
    EXPECT_EQ(set, 3);

    WallCell floor;
    floor.isWalkable = true;
    EXPECT_FALSE(floor.UpdateCell(k.type));
    EXPECT_FALSE(floor.*k.flag);
    EXPECT_EQ(floor.sprite, WallSprite::fullWall);  // floor keeps whatever it had
  }
  WallCell c;
  EXPECT_TRUE(c.UpdateCell(WallChenage::NonWall));
  EXPECT_TRUE(c.wallLeft && c.wallRight && c.wallTop && c.wallBot);
}

TEST(LabyrinthWall, NewGridSetsTwoFlagsInCornersThreeOnBordersFourInside) {
  MazeGrid g = MazeGrid::filled(4, 3);
  for (const WallCell& c : g.cells()) {
    const bool borderX = c.x == 0 || c.x == 3, borderY = c.y == 0 || c.y == 2;
    const int expected = 4 - borderX - borderY;
    EXPECT_EQ(c.wallLeft + c.wallRight + c.wallTop + c.wallBot, expected) << c.x << "," << c.y;
  }
  EXPECT_FALSE(g.at(0, 0).wallBot);
  EXPECT_FALSE(g.at(0, 0).wallLeft);
  EXPECT_EQ(g.at(0, 0).sprite, WallSprite::corner);
  EXPECT_EQ(g.at(0, 0).rotation, 270);  // joins right and top
  EXPECT_EQ(g.at(1, 1).sprite, WallSprite::fullWall);
}

TEST(LabyrinthWall, TapsKeepEveryFlagTrueToItsNeighbours) {
  // Taps only toggle flags, so one wrong neighbour (a missed edge, a wrap into the next row)
  // would leave a flag that disagrees with the grid for good.
  std::mt19937 rng(7);
  MazeGrid g = MazeGrid::filled(5, 4);
  for (int i = 0; i < 300; ++i) {
    const int x = static_cast<int>(rng() % 5), y = static_cast<int>(rng() % 4);
    g.Tap(x, y);
    MazeGrid fresh = g;
    fresh.joinNeighbours();
    for (std::size_t k = 0; k < g.cells().size(); ++k) {
      const WallCell &a = g.cells()[k], &b = fresh.cells()[k];
      ASSERT_EQ(a.wallLeft, b.wallLeft) << "tap " << i << " at " << x << "," << y << " cell " << a.x << "," << a.y;
      ASSERT_EQ(a.wallRight, b.wallRight) << "tap " << i << " cell " << a.x << "," << a.y;
      ASSERT_EQ(a.wallTop, b.wallTop) << "tap " << i << " cell " << a.x << "," << a.y;
      ASSERT_EQ(a.wallBot, b.wallBot) << "tap " << i << " cell " << a.x << "," << a.y;
      if (!a.isWalkable) {
        ASSERT_EQ(a.sprite, b.sprite) << "tap " << i << " cell " << a.x << "," << a.y;
      }
    }
  }
}

TEST(LabyrinthWall, TappingTheMiddleTurnsItsNeighboursIntoEnds) {
  MazeGrid g = MazeGrid::filled(3, 3);
  g.Tap(1, 1);
  EXPECT_TRUE(g.at(1, 1).isWalkable);
  EXPECT_FALSE(g.at(1, 2).wallBot);
  EXPECT_FALSE(g.at(1, 0).wallTop);
  EXPECT_FALSE(g.at(0, 1).wallRight);
  EXPECT_FALSE(g.at(2, 1).wallLeft);
  // The left middle cell joins only up and down now: a straight upright pipe.
  EXPECT_EQ(g.at(0, 1).sprite, WallSprite::wall);
  EXPECT_EQ(g.at(0, 1).rotation, 0);
  g.Tap(1, 1);
  EXPECT_FALSE(g.at(1, 1).isWalkable);
  EXPECT_EQ(g.at(1, 1).sprite, WallSprite::fullWall);
  EXPECT_EQ(g.at(0, 1).sprite, WallSprite::threeWalls);
  g.Tap(7, 7);  // outside the grid: nothing happens
  EXPECT_FALSE(g.at(1, 1).isWalkable);
}

TEST(LabyrinthWall, DistanceToWallsFollowsThePipes) {
  MazeGrid g = MazeGrid::filled(3, 3);
  g.Tap(1, 1);  // a floor cell ringed by pipes
  EXPECT_NEAR(distanceToWalls(g, {1, 1}), 0.5f + (1 - 0.7f) / 2, 1e-4f);
  EXPECT_EQ(distanceToWalls(g, {0, 1}), 0.f);  // inside the left pipe
  EXPECT_EQ(distanceToWalls(g, {1, 0.2f}), 0.f);  // inside the bottom pipe's arm
}

}  // namespace
}  // namespace Labyrinth
