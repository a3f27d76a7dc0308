/*
 * Checks a row-major integer grid: how cells map to flat indices, which cells a write, diagonal or
 * shuffle may touch, and what happens to requests past the edges. Many expectations start from
 * numbered(), where each cell holds its own flat index, so an expected value is also an address:
 * row * width + column. Out-of-range requests are judged twice, by the cells that come back and by
 * the line left in the log.
 */
#include <algorithm>
#include <vector>

#include "components/Int2dArray.h"
#include "tests/support/Headless.h"

namespace {

using Mossbright::Int2dArray;
using Dir = Int2dArray::Direction;

class Int2dArrayGrid : public test::Headless {
 protected:
  // The callback raises the running value between cells, so the first cell keeps the start value
  // 0.
  static Int2dArray numbered(int w, int h) { return Int2dArray(w, h, 0, [](int& v) { ++v; }); }
};

TEST_F(Int2dArrayGrid, ThreeByTwoNumberedGrid) {
  Int2dArray g = numbered(3, 2);
  EXPECT_EQ(g.length, 6);
  EXPECT_EQ(g.m, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(g.GetRow(1), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(g.GetCol(2), (std::vector<int>{2, 5}));
  // The call operator takes row before column: 1 * 3 + 0 = 3. The constructor takes width before
  // height.
  EXPECT_EQ(g(1, 0), 3);
  EXPECT_EQ(g[4], 4);
  EXPECT_EQ(g.Stringify(), "0 1 2 \n3 4 5 \n");
  EXPECT_EQ(g.Stringify1Line(), "0 1 2 3 4 5 ");
  EXPECT_EQ(g.GetSegment(2, 3), (std::vector<int>{2, 3, 4}));
  // Rectangles name the column first, unlike g(row, column): column 1, row 0 starts at value 1,
  // and the next row adds 3.
  EXPECT_EQ(g.GetRect1d(1, 0, 2, 2), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(g.GetRect2d(1, 0, 2, 2), (std::vector<std::vector<int>>{{1, 2}, {4, 5}}));
}

TEST_F(Int2dArrayGrid, WritesReachExactlyTheirCells) {
  Int2dArray g(4, 3, 7);
  g.SetRow(0, 1);
  g.SetCol(3, 2);
  g.SetRect(1, 1, 2, 2, 3);
  // Flat index 8 is 2 * 4 + 0, the first cell of the last row. Later writes win, so SetCol has
  // already replaced the 1 that SetRow put in the top-right corner.
  g.SetSegment(8, 1, 4);
  g(0, 0) = 9;
  EXPECT_EQ(g.Stringify(), "9 1 1 2 \n7 3 3 2 \n4 3 3 2 \n");
  g.SetAll(0);
  EXPECT_EQ(g.m, std::vector<int>(12, 0));
}

TEST_F(Int2dArrayGrid, DiagonalsRunCornerToCorner) {
  Int2dArray g(3, 3);
  g.SetDiagonal(0, 0, 1, Dir::Down, Dir::Right);
  EXPECT_EQ(g.Stringify1Line(), "1 0 0 0 1 0 0 0 1 ");
  Int2dArray n = numbered(3, 3);
  // Up and Right lowers the flat index by width - 1 = 2 per step: 6, 4, 2.
  EXPECT_EQ(n.GetDiagonal(2, 0, 0, Dir::Up, Dir::Right), (std::vector<int>{6, 4, 2}));
  EXPECT_EQ(n.GetDiagonal(2, 2, 0, Dir::Up, Dir::Left), (std::vector<int>{8, 4, 0}));
}

TEST_F(Int2dArrayGrid, DiagonalsStopAtTheSideEdgesInsteadOfWrappingToAnotherRow) {
  // Stepping by flat index from the top-right cell of a 3 x 3 grid would go on to 6, the first
  // cell of the last row; the walk stops at the edge.
  Int2dArray n = numbered(3, 3);
  EXPECT_EQ(n.GetDiagonal(0, 2, 0, Dir::Down, Dir::Right), (std::vector<int>{2}));
  EXPECT_EQ(n.GetDiagonal(0, 1, 0, Dir::Down, Dir::Right), (std::vector<int>{1, 5}));
  EXPECT_EQ(n.GetDiagonal(1, 0, 0, Dir::Down, Dir::Left), (std::vector<int>{3}));
  Int2dArray wide = numbered(4, 3);  // flat stepping would go from 3 on to 8
  wide.SetDiagonal(0, 3, -1, Dir::Down, Dir::Right);
  EXPECT_EQ(wide.Stringify(), "0 1 2 -1 \n4 5 6 7 \n8 9 10 11 \n");
  EXPECT_TRUE(n.GetDiagonal(5, 5, 0, Dir::Down, Dir::Right).empty());
}

TEST_F(Int2dArrayGrid, ShufflesMoveValuesOnlyWithinTheirSet) {
  // A fixed seed makes the order repeatable, which the final EXPECT_NE relies on.
  engine->random().setSeed(11);
  Int2dArray g = numbered(5, 4);
  g.ShuffleRow(2);
  std::vector<int> row = g.GetRow(2);
  std::sort(row.begin(), row.end());
  EXPECT_EQ(row, (std::vector<int>{10, 11, 12, 13, 14}));
  g.ShuffleCol(0);
  g.ShuffleRect(1, 1, 2, 3);
  // The diagonal covers 0, 6, 12 and 18, so in row 0 it touches column 0 alone.
  g.ShuffleDiagonal(0, 0, Dir::Down, Dir::Right);
  g.ShuffleSegment(15, 5);
  // None of them reaches row 0 beyond column 0.
  EXPECT_EQ(g.GetSegment(1, 4), (std::vector<int>{1, 2, 3, 4}));
  g.ShuffleAll();
  std::vector<int> all = g.m;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, numbered(5, 4).m);
  EXPECT_NE(g.m, numbered(5, 4).m);
}

TEST_F(Int2dArrayGrid, RequestsOutsideTheGridAreCutAndLogged) {
  Int2dArray g = numbered(3, 2);
  EXPECT_EQ(g.GetSegment(4, 5), (std::vector<int>{4, 5}));
  EXPECT_TRUE(eng::log::contains("Int2dArray.GetSegment: 5 cells from 4 do not fit the 6 cells of the grid"));
  EXPECT_TRUE(g.GetRow(2).empty());
  EXPECT_TRUE(eng::log::contains("Int2dArray.GetRow: row 2 is outside the 2 rows"));
  EXPECT_EQ(g.GetRect1d(2, 1, 3, 3), (std::vector<int>{5}));
  // The range covers indices -2, -1 and 0, so only cell 0 is written.
  g.SetSegment(-2, 3, 9);
  EXPECT_EQ(g.m, (std::vector<int>{9, 1, 2, 3, 4, 5}));
  g[6] = 42;  // dropped, not written past the end
  EXPECT_EQ(g[6], 0);
  // Column 3 is refused by itself, although 0 * 3 + 3 would be a valid flat index holding 3.
  EXPECT_EQ(g(0, 3), 0);
  EXPECT_TRUE(eng::log::contains("Int2dArray: cell 6 is outside the 3 x 2 grid"));
  EXPECT_EQ(g.m, (std::vector<int>{9, 1, 2, 3, 4, 5}));
  Int2dArray bad(-1, 3);
  EXPECT_EQ(bad.length, 0);
  EXPECT_TRUE(eng::log::contains("a grid of -1 x 3 cannot be made"));
}

}  // namespace
