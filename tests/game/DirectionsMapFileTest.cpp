// The town maps: the map file reader and its refusals, the folder of maps, the one-arrow step
// on the grid, and the maps the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "games/Directions/MapFile.h"
#include "games/Directions/MapSolver.h"
#include "tests/game/TempAssetFolder.h"

namespace {

using namespace ::Directions;

/// A map file text with a given cell list on a 3 × 2 grid (rows from the bottom).
std::string mapText(const std::string& cells, const std::string& rows = "2", const std::string& columns = "3") {
  return "{\n  \"rows\": " + rows + ",\n  \"columns\": " + columns + ",\n  \"height\": 1.2,\n  \"width\": 1.2,\n  \"cellTypes\": " +
         cells + "\n}\n";
}

TEST(DirectionsMapFile, AMapReadsInAnyOrderAndWritesBackTheSame) {
  eng::log::clear();
  const std::string text = R"({"cellTypes":[2,0,0, 1,0,3],"width":1.5,
      "columns": 3, "height" : 1.25, "rows":2})";
  std::optional<Map> m = Map::Load(text, "fixture");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->rows, 2);
  EXPECT_EQ(m->columns, 3);
  EXPECT_FLOAT_EQ(m->width, 1.5f);
  EXPECT_FLOAT_EQ(m->height, 1.25f);
  EXPECT_EQ(m->find(CellType::Start), 0);
  EXPECT_EQ(m->find(CellType::Finish), 5);
  const std::string json = m->ToJson();
  EXPECT_LT(json.find("\"rows\""), json.find("\"columns\""));
  EXPECT_LT(json.find("\"width\""), json.find("\"cellTypes\""));
  std::optional<Map> again = Map::Load(json, "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->cellTypes, m->cellTypes);
  // A good map loads without a word in the log, both times.
  EXPECT_TRUE(eng::log::lines().empty());
  // A new map starts as all road: 2 rows of 3 make six walkable cells.
  EXPECT_EQ(Map(2, 3, 1, 1).cellTypes, std::vector<CellType>(6, CellType::Walkable));
}

TEST(DirectionsMapFile, ABrokenMapIsRefusedWithOneLineNamingTheFileLineAndField) {
  struct Case {
    std::string text, line;
  };
  // Some texts break more than one rule, and the expected line fixes which check speaks first. The
  // 2 × 7 map with 12 buildings also walls in its start, since cells 1 and 7 are both buildings,
  // yet the building count is named. The 18 columns are refused before the 17 arrows that row
  // would need. In the last case the start is cell 0 and the finish cell 10 of a single row, so
  // ten arrows are needed.
  const Case cases[] = {
      {"{\"rows\": 2,\n \"columns\": }", "Directions map 'm.json' line 2: not JSON text"},
      {"[1, 2]", "Directions map 'm.json' line 1: a map is a JSON object with rows, columns, height, width and cellTypes"},
      {"{\"columns\": 3, \"height\": 1, \"width\": 1, \"cellTypes\": []}", "Directions map 'm.json' field \"rows\": missing"},
      {mapText("[2,0,0,0,0,3]", "\"2\""), "Directions map 'm.json' line 2 field \"rows\": must be a whole number"},
      {mapText("[2,0,0,0,0,3]", "2", "0"), "Directions map 'm.json' line 3 field \"columns\": 0 is out of range (1 to 16)"},
      {mapText("[2,0,0,0,0,3]", "2", "100000"), "Directions map 'm.json' line 3 field \"columns\": 100000 is out of range (1 to 16)"},
      {mapText("[2,0,0,0,3]"), "Directions map 'm.json' line 6 field \"cellTypes\": 5 entries for 2 rows × 3 columns (needs 6)"},
      {mapText("[2,0,0,0,7,3]"),
       "Directions map 'm.json' line 6 field \"cellTypes\": entry 4 is 7, not a cell type (0 road, 1 building, 2 start, 3 finish)"},
      {mapText("[2,0,\"x\",0,0,3]"),
       "Directions map 'm.json' line 6 field \"cellTypes\": entry 2 is \"x\", not a cell type (0 road, 1 building, 2 start, 3 finish)"},
      {mapText("[0,0,0,0,0,3]"), "Directions map 'm.json' line 6 field \"cellTypes\": 0 start cells (type 2); a map has exactly one"},
      {mapText("[2,0,3,0,0,3]"), "Directions map 'm.json' line 6 field \"cellTypes\": 2 finish cells (type 3); a map has exactly one"},
      {mapText("[2,1,0,1,0,3]"), "Directions map 'm.json' line 6 field \"cellTypes\": no road leads from the start to the finish"},
      {mapText("[2,1,1,1,1,1,1,1,1,1,1,1,1,3]", "2", "7"),
       "Directions map 'm.json' line 6 field \"cellTypes\": 12 buildings (type 1); at most 10"},
      {mapText("[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3]", "1", "18"),
       "Directions map 'm.json' line 3 field \"columns\": 18 is out of range (1 to 16)"},
      {mapText("[2,0,0,0,0,0,0,0,0,0,3]", "1", "11"),
       "Directions map 'm.json' line 6 field \"cellTypes\": the finish needs 10 arrows; at most 8 fit"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    eng::log::clear();
    EXPECT_FALSE(Map::Load(k.text, "m.json"));
    // Exactly one line, so the reader has to stop at the first fault it reports; the log is
    // cleared for each case, so lines don't add up.
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_EQ(eng::log::lines().front().level, eng::log::Level::Error);
    EXPECT_EQ(eng::log::lines().front().text, k.line);
  }
}

TEST(DirectionsMapFile, StepsLeaveTheMapAtItsEdgesAndRowsDoNotWrap) {
  // A map 3 wide and 2 high: cells 0 1 2 in the bottom row, 3 4 5 above.
  struct Case {
    int from;
    ArrowType arrow;
    // Empty when the arrow leads off the map or is no arrow.
    std::optional<int> to;
  };
  // A cell's index is its row times 3 plus its column, so up adds 3 and right adds 1. By plain
  // arithmetic right from cell 2 would reach 3 and left from 3 would reach 2, both real cells but
  // in another row; the step must come back empty instead.
  for (Case k : {Case{0, ArrowType::UpArrow, 3}, Case{3, ArrowType::UpArrow, std::nullopt}, Case{2, ArrowType::RightArrow, std::nullopt},
                 Case{1, ArrowType::RightArrow, 2}, Case{3, ArrowType::LeftArrow, std::nullopt}, Case{4, ArrowType::LeftArrow, 3},
                 Case{1, ArrowType::DownArrow, std::nullopt}, Case{5, ArrowType::DownArrow, 2},
                 Case{0, ArrowType::NoneArrow, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(k.from) + " " + std::to_string(static_cast<int>(k.arrow)));
    EXPECT_EQ(stepFrom(k.from, k.arrow, 3, 6), k.to);
  }
}

TEST(DirectionsMapFile, TheFolderPlaysItsGoodMapsAndLeavesOutEachBadOneWithALine) {
  test::TempAssetFolder assets{"levels/Directions"};
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(assets.path() / "levels/Directions" / name) << text;
  };
  // This first good map sets the grid size, 3 × 2, that the later ones are held to.
  write("map_00.json", mapText("[2,0,0,0,0,3]"));
  write("map_01.json", mapText("[2,0,0,0,0,3"));                // cut short
  // Its 8 cells fit its own 2 rows of 4; only the comparison with map_00 leaves it out.
  write("map_02.json", mapText("[2,0,0,0,0,0,0,3]", "2", "4"));  // another grid size
  write("map_03.json", mapText("[3,0,0,0,0,2]"));
  write("notes.txt", "not a map");
  eng::log::clear();
  std::vector<MapEntry> maps = loadMaps();
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].file, "levels/Directions/map_00.json");
  EXPECT_EQ(maps[1].file, "levels/Directions/map_03.json");
  // Two lines for the two bad maps: notes.txt is passed over without one.
  ASSERT_EQ(eng::log::lines().size(), 2u);
  EXPECT_TRUE(eng::log::contains("Directions map 'levels/Directions/map_01.json' line 7: not JSON text"));
  EXPECT_TRUE(eng::log::contains("Directions map 'levels/Directions/map_02.json' field \"columns\": the grid is 4 × 2 cells but the "
                                 "first map's (levels/Directions/map_00.json) is 3 × 2; left out"));
}

TEST(DirectionsMapFile, TheShippedMapsAreOneGridSizeAndEachIsDrivenInAtMostEightArrows) {
  // No temporary folder is set up here, so the maps come from the game's own assets.
  eng::log::clear();
  const std::vector<MapEntry> maps = loadMaps();
  EXPECT_TRUE(eng::log::lines().empty());
  ASSERT_GE(maps.size(), 12u);
  EXPECT_EQ(maps.front().file, "levels/Directions/map_00.json");
  // The first map teaches: the hand taps go at the fifth arrow, and five is what it takes.
  EXPECT_EQ(shortestRoute(maps.front().map).size(), 5u);
  // A set keeps equal layouts once, so its size matches the number of maps only when no two are
  // the same.
  std::set<std::vector<CellType>> layouts;
  std::set<std::size_t> lengths;
  for (const MapEntry& m : maps) {
    SCOPED_TRACE(m.file);
    EXPECT_EQ(m.map.rows, maps.front().map.rows);
    EXPECT_EQ(m.map.columns, maps.front().map.columns);
    EXPECT_LE(m.map.count(CellType::NonWalkable), Map::kMaxBuildings);
    const std::vector<ArrowType> route = shortestRoute(m.map);
    ASSERT_FALSE(route.empty());
    EXPECT_LE(route.size(), 8u);
    // Driving the route arrow by arrow leads over roads to the shop.
    int at = *m.map.find(CellType::Start);
    // Each arrow must give a cell before that cell is read, and the cell must not be a building;
    // at then moves on to it, so after the last arrow it holds the cell where the drive ends.
    for (ArrowType a : route) {
      std::optional<int> next = stepFrom(at, a, m.map.columns, m.map.cellCount());
      ASSERT_TRUE(next);
      ASSERT_NE(m.map.cellTypes[static_cast<std::size_t>(*next)], CellType::NonWalkable);
      at = *next;
    }
    EXPECT_EQ(m.map.cellTypes[static_cast<std::size_t>(at)], CellType::Finish);
    layouts.insert(m.map.cellTypes);
    lengths.insert(route.size());
  }
  EXPECT_EQ(layouts.size(), maps.size());  // no two alike
  EXPECT_GE(lengths.size(), 4u);           // short ways and long ones
}

}  // namespace
