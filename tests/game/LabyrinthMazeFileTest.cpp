/*
 * Checks the text form of a maze both ways: parsing rows into a grid, and writing a grid back as
 * text or as a file. Text rows run from the top and count from 1, while y counts from 0 at the
 * bottom, so row r of h rows is y = h - r. A refused maze gives an empty result and a log line, so
 * the tests clear the log before reading it. Saving is looser than loading: a grid the game would
 * refuse is still written, with a warning, but only under a plain name in the maze folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/Labyrinth/MazeFile.h"
#include "games/Labyrinth/MazeSolver.h"
#include "tests/game/TempAssetFolder.h"

namespace Labyrinth {
namespace {

TEST(LabyrinthMazeFile, ReadsRowsTopDownIntoCellsFromTheBottom) {
  eng::log::clear();
  // Windows line ends and trailing blank lines are fine.
  auto g = parseMaze("#####\r\n#S..#\r\n##.##\r\n#..E#\r\n#####\r\n\r\n", "m.txt");
  ASSERT_TRUE(g);
  EXPECT_EQ(eng::log::lines().size(), 0u);
  EXPECT_EQ(g->colums(), 5);
  EXPECT_EQ(g->rows(), 5);
  EXPECT_EQ(g->start(), (GridPos{1, 3}));  // row 2 of the file is y = 3
  // Row 4 of 5 in the file, so y = 5 - 4 = 1.
  EXPECT_EQ(g->end(), (GridPos{3, 1}));
  EXPECT_TRUE(g->at(2, 2).isWalkable);
  EXPECT_FALSE(g->at(1, 2).isWalkable);
  // Flags and shapes follow the neighbours: the cell left of the gap in row 3 is an end
  // joining only its left neighbour... and the border corners join two sides.
  const WallCell& c = g->at(1, 2);
  EXPECT_TRUE(c.wallLeft);
  EXPECT_FALSE(c.wallRight || c.wallTop || c.wallBot);
  EXPECT_EQ(c.sprite, WallSprite::endWall);
  // An end piece at rotation 0 joins the wall above it; a quarter turn brings the join to the
  // left.
  EXPECT_EQ(c.rotation, 90);
  EXPECT_EQ(g->at(0, 4).sprite, WallSprite::corner);
}

TEST(LabyrinthMazeFile, WritesTheGridBackAsItWasRead) {
  const std::string text = "#######\n#S#...#\n#.#.#.#\n#...#E#\n#######\n";
  auto g = parseMaze(text, "m.txt");
  ASSERT_TRUE(g);
  // The text compares exactly because it already has the form that is written: plain line ends and
  // one after the last row.
  EXPECT_EQ(mazeText(*g), text);
}

TEST(LabyrinthMazeFile, RefusesABadGridWithOneLineNamingWhere) {
  // The field line is only a part of the expected message, so some cases leave out the file name
  // at its front.
  struct Case {
    const char* what;
    const char* text;
    const char* line;
  };
  // Positions point at the first offending cell: a row of 4 where 5 are needed fails at column 5,
  // the first one missing, and a row of 6 at column 6, the first one too many. A blank row is an
  // error only between other rows. Cells that touch only at a corner do not connect.
  const Case cases[] = {
      {"ragged row", "#####\n#S.E#\n####\n", "Maze 'bad.txt' row 3 column 5: the row is 4 cells long but row 1 is 5"},
      {"long row", "#####\n#S.E##\n#####\n", "Maze 'bad.txt' row 2 column 6: the row is 6 cells long but row 1 is 5"},
      {"blank row inside", "#####\n\n#S.E#\n#####\n", "Maze 'bad.txt' row 2 column 1: the row is 0 cells long"},
      {"unknown character", "#####\n#S.E#\n##x##\n", "Maze 'bad.txt' row 3 column 3: unknown character 'x' (use # . S E)"},
      {"tab", "#####\n#S\tE#\n#####\n", "row 2 column 3: unknown character 0x09"},
      {"lower-case start", "#####\n#s.E#\n#####\n", "row 2 column 2: unknown character 's'"},
      {"no start", "#####\n#..E#\n#####\n", "Maze 'bad.txt': no start 'S'"},
      {"no end", "#####\n#S..#\n#####\n", "Maze 'bad.txt': no end 'E'"},
      {"two starts", "#####\n#S.E#\n#S..#\n#####\n",
       "Maze 'bad.txt' row 3 column 2: a second start 'S' (the first is at row 2 column 2)"},
      {"two ends", "######\n#S.EE#\n######\n", "row 2 column 5: a second end 'E' (the first is at row 2 column 4)"},
      {"open edge", "#####\n#S.E.\n#####\n", "Maze 'bad.txt' row 2 column 5: the edge of the maze must be wall"},
      {"start on the edge", "#####\nS..E#\n#####\n", "row 2 column 1: the edge of the maze must be wall"},
      {"no path", "#####\n#S#E#\n#####\n",
       "Maze 'bad.txt' row 2 column 2: no way through the floor from this start to the end at row 2 column 4"},
      {"only a diagonal", "#####\n#S###\n##E.#\n#####\n", "no way through the floor"},
      {"empty", "", "Maze 'bad.txt': the file holds no rows"},
      {"too small", "##\n##\n", "row 1 column 1: 2 × 2 cells is too small"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Cleared for each case, so the count of one below belongs to this maze alone.
    eng::log::clear();
    EXPECT_FALSE(parseMaze(k.text, "bad.txt"));
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_EQ(eng::log::lines()[0].level, eng::log::Level::Error);
    EXPECT_NE(eng::log::lines()[0].text.find(k.line), std::string::npos) << eng::log::lines()[0].text;
  }
}

TEST(LabyrinthMazeFile, MissingResourceIsLoggedNotThrown) {
  eng::log::clear();
  // The result is empty instead of an exception, and the log names the path that was asked for.
  EXPECT_FALSE(loadMaze("levels/Labyrinth/no-such-maze.txt"));
  EXPECT_TRUE(eng::log::contains("levels/Labyrinth/no-such-maze.txt"));
}

TEST(LabyrinthMazeFile, StartOnAWallHasNoWay) {
  // The editor can tap the start cell into a wall; the ball could not move from there.
  auto g = parseMaze("#####\n#S.E#\n#####\n", "m.txt");
  ASSERT_TRUE(g);
  // A text cell holds a single character, so a start that is also wall cannot come from a file; it
  // takes a tap on the parsed grid.
  g->Tap(1, 1);
  EXPECT_TRUE(solve(*g).empty());
}

class LabyrinthMazeSave : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::clear(); }
  // Returns the file's raw text, or an empty string if it cannot be opened.
  std::string read(const std::string& rel) {
    std::ifstream in(root / rel);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Declared before root, which takes its value from it.
  test::TempAssetFolder assets{"levels/Labyrinth"};
  std::filesystem::path root = assets.path();
};

TEST_F(LabyrinthMazeSave, EditedGridIsWrittenBackAndLoadsAgain) {
  std::ofstream(root / "levels/Labyrinth/easy9.txt") << "#######\n#S...E#\n#######\n";
  auto g = loadMaze("levels/Labyrinth/easy9.txt");
  ASSERT_TRUE(g);
  g->Tap(3, 1);  // wall off the middle...
  g->Tap(3, 0);  // ...and open the edge below it: the game would refuse this one
  // Success here means the file was written, not that the maze can be played.
  EXPECT_TRUE(saveMaze(*g, "levels/Labyrinth/easy9.txt"));
  // The bottom row comes last in the text, so the opening at (3, 0) shows in the third line and
  // the new wall at (3, 1) in the second.
  EXPECT_EQ(read("levels/Labyrinth/easy9.txt"), "#######\n#S.#.E#\n###.###\n");
  EXPECT_TRUE(eng::log::contains("saved, but the game will refuse it"));
  // No file with the extra .saving ending may stay behind after a successful save.
  EXPECT_FALSE(std::filesystem::exists(root / "levels/Labyrinth/easy9.txt.saving"));

  // Tap is its own inverse, so tapping the same two cells again restores the playable maze.
  g->Tap(3, 0);
  g->Tap(3, 1);
  // Without this, the warning from the first save would still be found by the check for 'refuse'.
  eng::log::clear();
  EXPECT_TRUE(saveMaze(*g, "levels/Labyrinth/easy9.txt"));
  EXPECT_FALSE(eng::log::contains("refuse"));
  auto again = loadMaze("levels/Labyrinth/easy9.txt");
  ASSERT_TRUE(again);
  EXPECT_EQ(mazeText(*again), mazeText(*g));
}

TEST_F(LabyrinthMazeSave, OnlyPlainNamesInTheMazeFolderAreWritten) {
  MazeGrid g = MazeGrid::filled(3, 3);
  // In turn: climbing out of the folder, another folder, an absolute path, nothing before the
  // extension, a space, another extension, and no name at all.
  for (const char* bad : {"levels/Labyrinth/../../x.txt", "levels/Other/x.txt", "/tmp/x.txt", "levels/Labyrinth/.txt",
                          "levels/Labyrinth/a b.txt", "levels/Labyrinth/x.png", "levels/Labyrinth/"}) {
    SCOPED_TRACE(bad);
    eng::log::clear();
    EXPECT_FALSE(saveMaze(g, bad));
    EXPECT_TRUE(eng::log::contains("only a plain .txt name"));
  }
  // The folder must be entirely empty, so even a leftover from a half-done save would fail here.
  EXPECT_TRUE(std::filesystem::is_empty(root / "levels/Labyrinth"));
  // This is where the first bad name would land once its two parent steps are resolved.
  EXPECT_FALSE(std::filesystem::exists(root / "x.txt"));
}

}  // namespace
}  // namespace Labyrinth
