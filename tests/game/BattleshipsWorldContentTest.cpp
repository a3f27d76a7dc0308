// The coordinates grid's content files: the shipped ones, and broken lines refused one by one
// with a log line naming file, line and field while the rest is kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "games/BattleshipsWorld/WorldFile.h"
#include "tests/support/Headless.h"

namespace {

using namespace BattleshipsWorld;
using BattleshipsWorldContent = test::Headless;

TEST_F(BattleshipsWorldContent, TheShippedFilesHideEightKindsOfOneCellOnAGridWithRoomToSpare) {
  const Content c = loadContent();
  EXPECT_TRUE(eng::log::lines().empty());
  ASSERT_GE(c.buildings.size(), 8u);
  int hidden = 0;
  for (const Piece& p : c.buildings) {
    // With every piece one cell large, the sum of the amounts is also the number of cells taken,
    // which the last check needs.
    EXPECT_EQ(p.size, (Size2{1, 1})) << p.name << ": one cell, so every right tap finds a building";
    hidden += p.amount;
  }
  EXPECT_LE(c.tuning.boardSize.x, kMaxColumns);
  EXPECT_LE(c.tuning.boardSize.y, kMaxRows);
  EXPECT_GT(hidden, c.tuning.iterations) << "some are found burning";
  // Buildings must take less than a quarter of the cells: a board of 8 by 6 could hide at most 11,
  // since 11 * 4 = 44 is under 48.
  EXPECT_LT(hidden * 4, c.tuning.boardSize.x * c.tuning.boardSize.y) << "most cells stay empty";
}

TEST_F(BattleshipsWorldContent, ABrokenBuildingLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"house battleshipsworld/building_house 1 1", "line 2: field 'amount'"},
      {"house battleshipsworld/building_house 1 1 1 extra", "line 2: field 'end'"},
      {"ghost battleshipsworld/no_such_picture 1 1 1", "line 2: field 'sprite'"},
      {"path ../../etc/passwd 1 1 1", "line 2: field 'sprite'"},
      {"wide battleshipsworld/building_house 9 1 1", "line 2: field 'width'"},
      {"tall battleshipsworld/building_house 1 6 1", "line 2: field 'height'"},
      {"none battleshipsworld/building_house 0 1 1", "line 2: field 'width'"},
      {"many battleshipsworld/building_house 1 1 -2", "line 2: field 'amount'"},
      {"barn battleshipsworld/building_house 1 1 1", "line 2: field 'name'"},
  };
  for (const Case& c : cases) {
    eng::log::clear();
    // The bad line stands second, between two good ones: barn shows that earlier lines survive and
    // shop that reading goes on. The comment line must be neither kept nor logged.
    const std::string text = std::string("barn battleshipsworld/building_barn 1 1 2\n") + c.line + "\n# a comment\nshop battleshipsworld/building_shop 1 1 1\n";
    const std::vector<Piece> kept = parseBuildings(text, "buildings.txt", {8, 6});
    ASSERT_EQ(kept.size(), 2u) << c.line;
    EXPECT_EQ(kept[0].name, "barn");
    EXPECT_EQ(kept[1].name, "shop");
    // Stops here unless there is exactly one line, because the next check reads the first entry.
    ASSERT_EQ(eng::log::lines().size(), 1u) << c.line;
    EXPECT_NE(eng::log::lines()[0].text.find("buildings.txt " + std::string(c.says)), std::string::npos) << eng::log::lines()[0].text;
  }
}

TEST_F(BattleshipsWorldContent, ABoardLargerThanItsLabelsIsRefusedAtLoad) {
  // Twenty column letters and ten row numbers: a larger grid would ask for cells it cannot name.
  struct Case {
    const char* line;
    // The size expected after parsing. A refused line leaves the default 8 by 6, also when the
    // fault is in another field, as with iterations. 20 by 10 is the largest board accepted, so 21
    // columns or 11 rows fail by one.
    Size2 board;
    bool refused;
  };
  const Case cases[] = {
      {"board 20 10", {20, 10}, false}, {"board 21 10", {8, 6}, true}, {"board 10 11", {8, 6}, true},
      {"board 1 6", {8, 6}, true},      {"board 8", {8, 6}, true},     {"iterations x", {8, 6}, true},
      {"colour red", {8, 6}, true},
  };
  for (const Case& c : cases) {
    eng::log::clear();
    const Tuning t = parseTuning(c.line, "game.txt");
    EXPECT_EQ(t.boardSize, c.board) << c.line;
    EXPECT_EQ(eng::log::lines().size(), c.refused ? 1u : 0u) << c.line;
    // The count check above does not stop the test, so an empty log must be ruled out before its
    // first line is read.
    if (c.refused && !eng::log::lines().empty()) {
      EXPECT_NE(eng::log::lines()[0].text.find("game.txt line 1: field"), std::string::npos) << eng::log::lines()[0].text;
    }
  }
}

}  // namespace
