// The flight's content: the shipped file read whole, a broken line left out with one line
// naming file, line and field, tuning that does not hold together put back, a file with no
// building picture refusing the scene with one line, the bar's count worked out from where the
// buildings stand, and two seeds showing another town.
#include <set>

#include "engine/core/Log.h"
#include "tests/game/HelicopterFixture.h"

namespace {

using test::Flight;
namespace H = ::Helicopter;

TEST(HelicopterContent, TheShippedFlightIsReadWholeWithEnoughPicturesForTheTownToVary) {
  eng::log::clear();
  const H::FlightFile f = H::loadFlight();
  // Counts the log lines that mention the loader's name, so a single entry left out of the shipped
  // file fails the test.
  EXPECT_EQ(eng::log::count("Helicopter"), 0) << "no line about the shipped file";
  // Two pictures more than the camera can show at once leave a choice even when all the places in
  // view are taken.
  EXPECT_GE(static_cast<int>(f.buildings.size()), f.tuning.maxBuildsInCam + 2) << "a new building has pictures to choose from";
  EXPECT_GE(f.windmills.size(), 3u);
  EXPECT_GE(f.cards.size(), 4u);
  for (H::Tile t : {H::Tile::A, H::Tile::B}) {
    int houses = 0;
    // The comparison adds 1 for a house on the tile being checked. Each tile is counted
    // separately, so many houses on A cannot make up for too few on B.
    for (const H::Spot& s : f.houses) houses += s.tile == t;
    EXPECT_GE(houses, 2) << "buildings on both tiles of the town";
  }
  EXPECT_EQ(f.tuning.mountainLoop, 2);
  // Every building before the finish counts on the bar: five on the first tile, six on the copy.
  EXPECT_EQ(H::buildingsBeforeFinish(f), 11);
}

TEST(HelicopterContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"building", "line 2: building: needs the name of one picture"},
      {"building ../cast/nilo/head", "line 2: building: '../cast/nilo/head' is not a plain name"},
      {"building moon_base", "line 2: building: 'moon_base' has no picture assets/art/helicopter/moon_base.svg"},
      {"building house_red", "line 2: building: 'house_red' is already a building"},
      {"windmill C 3", "line 2: windmill tile: 'C' is not A or B"},
      {"card A far", "line 2: card place: 'far' is not a number"},
      {"tree B 12", "line 2: tree place: 12 is further than 9 from the tile's middle"},
      {"house A", "line 2: house: needs a tile (A or B) and a place along it"},
      {"tuning playSpeed 0", "line 2: tuning playSpeed: 0 is outside 0.5 to 8"},
      {"tuning mountainLoop 1.5", "line 2: tuning mountainLoop: '1.5' is not a whole number"},
      {"tuning gravity 3", "line 2: tuning: 'gravity' is not a tuning of the flight"},
      {"tuning heliNormalForce nan", "line 2: tuning heliNormalForce: 'nan' is not a number"},
      {"balloon A 3", "line 2: entry: 'balloon' is not tuning, building"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    eng::log::clear();
    const H::FlightFile f = H::parseFlight(std::string("building house_red\n") + c.line + "\n", "flight.txt");
    // One line for the entry as a whole, and it also shows that the good first line caused none.
    EXPECT_EQ(eng::log::count("Helicopter 'flight.txt'"), 1) << "one line";
    EXPECT_TRUE(eng::log::contains(std::string("Helicopter 'flight.txt' ") + c.says)) << "the line says where and what";
    // The file gives the plain name, and the reader puts the picture folder in front of it.
    EXPECT_EQ(f.buildings, std::vector<std::string>{"helicopter/house_red"}) << "the good line stays";
    EXPECT_TRUE(f.windmills.empty() && f.cards.empty() && f.trees.empty() && f.houses.empty());
    // Stands for the tuning as a whole: the refused playSpeed of 0 must leave the default in
    // place.
    EXPECT_FLOAT_EQ(f.tuning.playSpeed, H::Tuning{}.playSpeed);
  }
}

TEST(HelicopterContent, TuningThatDoesNotHoldTogetherGoesBackToTheCodesValues) {
  eng::log::clear();
  // The four values are refused only as pairs: a low card limit of 2 lies above the high one of
  // -1, and a small windmill of 0.9 is larger than the large one of 0.6.
  const H::FlightFile f = H::parseFlight("building flats\ntuning cardLow 2\ntuning cardHigh -1\ntuning windmillSmall 0.9\ntuning windmillLarge 0.6\n",
                                         "flight.txt");
  EXPECT_TRUE(eng::log::contains("tuning cardLow 2 is above cardHigh -1"));
  EXPECT_TRUE(eng::log::contains("tuning windmillSmall 0.9 is above windmillLarge 0.6"));
  // Both values of a pair go back to their defaults, not just one. Keeping either could leave it
  // at odds with the other's default.
  EXPECT_FLOAT_EQ(f.tuning.cardLow, H::Tuning{}.cardLow);
  EXPECT_FLOAT_EQ(f.tuning.cardHigh, H::Tuning{}.cardHigh);
  EXPECT_FLOAT_EQ(f.tuning.windmillSmall, H::Tuning{}.windmillSmall);
  EXPECT_FLOAT_EQ(f.tuning.windmillLarge, H::Tuning{}.windmillLarge);
}

TEST_F(Flight, AFlightWithNoBuildingPictureRefusesTheSceneWithOneLine) {
  // The content has to be in place before open() builds the scene from it. It holds a valid
  // windmill and card, so the missing building is the only reason to refuse. The log is cleared
  // after the parse to leave only what open() writes.
  content = H::parseFlight("windmill A 3\ncard B 2\n", "flight.txt");
  eng::log::clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_EQ(eng::log::count("the scene is refused"), 1);
  EXPECT_TRUE(eng::log::contains("has no building picture for the town"));
  // Runs a second's worth or so of updates on the refused scene, where a part still expecting a
  // town would fail.
  frames(60);  // nothing else happens
}

TEST_F(Flight, TwoSeedsShowAnotherTown) {
  // Sets the seed before the load, because the town is drawn while the scene is built. The result
  // lists the building pictures and then the cards' starting heights as text, so both kinds of
  // choice can be compared in one go.
  auto town = [this](std::uint32_t seed) {
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(19);
    frames(2);
    std::vector<std::string> out;
    for (auto* b : all<eng::SpriteRenderer>("City(Clone)/Buildings"))
      if (b->object().name().rfind("Building", 0) == 0) out.push_back(b->sprite);
    for (auto* k : all<::Helicopter::Card>("City(Clone)/Props")) out.push_back(std::to_string(k->initialY));
    return out;
  };
  startGame();
  const auto first = town(3), second = town(4);
  // The number of places does not depend on the seed, only what stands in them. One differing
  // picture or card height is enough for the check below.
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
}

}  // namespace
