// The memory cards' content: the shipped pictures and table, the loader's answers to broken
// lines, and the order of the places after the layout swaps.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "games/FindPairs/LayoutSwaps.h"
#include "games/FindPairs/MemoryFile.h"

namespace {

using namespace FindPairs;

// Loads the shipped content once and checks it from several sides: a silent log, the levels, the
// sprites on disk, the narration keys and the fit on the screen.
TEST(FindPairsContent, TheShippedGameDealsThreeTablesOfStormPicturesThatAreAllSpoken) {
  // The log is shared between tests, so it is cleared for the two zero counts to speak of this
  // load alone.
  eng::log::clear();
  const Content c = loadContent();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  EXPECT_EQ(eng::log::written(eng::log::Level::Warning), 0);
  EXPECT_EQ(c.levels, (std::vector<int>{4, 8, 12})) << "every level of the file can be dealt";
  EXPECT_EQ(c.places.size(), 13u);
  // The largest table has 12 cards, which need 6 pictures; ten or more leave the deal a choice.
  ASSERT_GE(c.pictures.size(), 10u);
  const std::optional<std::string> en = eng::resources::readText("narration/en.txt");
  ASSERT_TRUE(en);
  std::set<std::string> sprites;
  for (const NamedPicture& p : c.pictures) {
    EXPECT_TRUE(eng::resources::find("art/" + p.picture.sprite + ".svg")) << p.name;
    // A key must stand at the start of a line and end at a tab, so a longer key that begins alike
    // does not count. The line break put before the text lets the very first line match too.
    EXPECT_NE(("\n" + *en).find("\n" + p.picture.narration + "\t"), std::string::npos) << p.picture.narration;
    sprites.insert(p.picture.sprite);
  }
  EXPECT_EQ(sprites.size(), c.pictures.size()) << "no two pictures share a face";
  // The largest table fits on the screen at its zoom (the loader checks it; here the numbers).
  const ConfigValues z = zoomFor(c.zooms, 2);
  // For 13 places at level index 2 the order ends with place 8. Twelve cards take the first twelve
  // entries, so that place holds no card.
  for (int place : layoutOrder(13, 2)) {
    if (place == 8) continue;  // out of the third table
    const eng::Vec2 p = c.places[static_cast<std::size_t>(place)];
    // The zoom scales both the place and the card: the scaled centre plus half the scaled height
    // must stay within half the view. The absolute value covers top and bottom at once.
    EXPECT_LE(std::abs(z.position.y + p.y * z.size) + kCardSize.y * z.size / 2, kViewHalf.y) << place;
  }
}

// From level 1 on, positions 0 and 8 change places, and from level 2 on, positions 0 and 12 as
// well. With 13 places, position 0 thus holds 0, then 8, then 12, and the last position ends up
// with 8. A swap whose position does not exist is skipped, so 4 places keep their order.
TEST(FindPairsContent, TheSwapsGiveTheNinthPlaceToTheSecondTableAndTheThirteenthToTheThird) {
  struct Case {
    int places, level;
    std::vector<int> order;
  };
  const Case cases[] = {
      {13, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {13, 1, {8, 1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12}},
      {13, 2, {12, 1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 8}},
      {13, 3, {12, 1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 8}},
      {10, 2, {8, 1, 2, 3, 4, 5, 6, 7, 0, 9}},  // too few for the second swap
      {4, 2, {0, 1, 2, 3}},
  };
  for (const Case& k : cases) EXPECT_EQ(layoutOrder(k.places, k.level), k.order) << k.places << " places, level " << k.level;
}

TEST(FindPairsContent, ABrokenLineIsLeftOutWithItsFileLineAndField) {
  // Four places in a row, 1.6 apart, on which a level of four cards can be dealt. They give each
  // broken line a sound table to be dropped from.
  const std::string places = "place -0.8 0\nplace 0.8 0\nplace -2.4 0\nplace 2.4 0\n";  // lines 1 to 4
  struct Case {
    const char* line;  // line 5 of the table
    const char* says;
  };
  const Case cases[] = {
      {"place 1", "line 5: place: needs x and y"},
      {"place 9 0", "line 5: place x: 9 is outside -6 to 6"},
      {"place 0 y", "line 5: place y: 'y' is not a number"},
      {"levels 4 x", "line 5: levels entry 2: 'x' is not a whole number"},
      {"levels 4 0", "line 5: levels entry 2: 0 cards make no whole pairs"},
      {"levels", "line 5: levels: no level given"},
      {"zoom 1 0", "line 5: zoom: needs a size, x and y"},
      {"zoom 9 0 0", "line 5: zoom size: 9 is outside 0.3 to 2.5"},
      {"waitTimeOnError 0.1", "line 5: waitTimeOnError: 0.1 is outside 0.5 to 10"},
      {"pointsPair 2.5", "line 5: pointsPair: '2.5' is not a whole number"},
      {"rainPosRange 1", "line 5: rainPosRange: needs two values"},
      {"aspectRatioRange 2 1", "line 5: aspectRatioRange: 2 to 1 is no range"},
      {"colour blue", "line 5: entry: 'colour' is not place, levels, zoom or a tuning name"},
  };
  for (const Case& k : cases) {
    // Cleared for each case, or a message left by an earlier one could satisfy the search.
    eng::log::clear();
    // The good level comes after the broken line, so it is read only if parsing goes on past the
    // error.
    const Content c = parseTable(places + k.line + "\nlevels 4\n", "table.txt");
    EXPECT_TRUE(eng::log::contains(std::string("Memory 'table.txt' ") + k.says)) << k.line;
    // Still four: a place with one good coordinate and one bad is dropped whole, not added by
    // halves.
    EXPECT_EQ(c.places.size(), 4u) << k.line;
    EXPECT_FALSE(c.levels.empty()) << k.line << ": the rest still plays";
  }

  // A level is checked against the table it is dealt on: overlapping cards, cards off the screen.
  eng::log::clear();
  Content c = parseTable("place 0 0\nplace 0.5 0\nlevels 2\n", "table.txt");
  EXPECT_TRUE(c.levels.empty());
  EXPECT_TRUE(eng::log::contains("line 3: levels entry 1: 2 cards as level 1: places 1 and 2 overlap"));
  EXPECT_TRUE(eng::log::contains("'table.txt': no level can be dealt"));
  eng::log::clear();
  // The zoom puts place 1 at 5 - 1 * 2.5 = 2.5 and place 2 at 5 + 1 * 2.5 = 7.5, so only the
  // second is reported. Messages count places and levels from 1.
  c = parseTable("place -1 0\nplace 1 0\nzoom 2.5 5 0\nlevels 2\n", "table.txt");
  EXPECT_TRUE(eng::log::contains("levels entry 1: 2 cards as level 1: place 2 lies off the screen at the level's zoom"));

  // Pictures: a line of three words whose sprite exists.
  struct Picture {
    const char* line;
    const char* says;
  };
  const Picture pictures[] = {
      {"kite findpairs/card_kite", "line 2: narration: a picture is \"name sprite narration\", this line has 2 words"},
      {"kite findpairs/card_nothing Memory_Kite", "line 2: sprite: 'findpairs/card_nothing' is no picture under assets/art"},
      {"kite ../secret Memory_Kite", "line 2: sprite: '../secret' is no picture under assets/art"},
      {"sun findpairs/card_kite Memory_Kite", "line 2: name: 'sun' is already a picture"},
      {"kite findpairs/card_kite Memory/Kite", "line 2: narration: 'Memory/Kite' is not a clip name"},
  };
  for (const Picture& k : pictures) {
    eng::log::clear();
    const auto out = parsePictures(std::string("sun findpairs/card_sun Crosswords_Sun\n") + k.line + "\n", "pictures.txt");
    EXPECT_TRUE(eng::log::contains(std::string("Memory 'pictures.txt' ") + k.says)) << k.line;
    EXPECT_EQ(out.size(), 1u) << k.line;
  }
}

}  // namespace
