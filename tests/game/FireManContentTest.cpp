// The firefighter's content: the shipped street and tuning, what the reader refuses and how it
// says so, the scene that does not open without a street, and two seeds that play differently.
#include <set>

#include "engine/core/Log.h"
#include "tests/game/FireManFixture.h"

namespace {

using FireMan::parseStreets;

TEST(FireManContent, TheShippedStreetHasItsSpotsAndTheTuningOfTheReadme) {
  eng::log::clear();
  const FireMan::StreetFile f = FireMan::loadStreets();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  ASSERT_FALSE(f.streets.empty());
  for (const FireMan::Street& s : f.streets) {
    EXPECT_GE(s.spots.size(), 6u) << s.name;
    std::set<FireMan::Decoy> decoys;
    for (const FireMan::StreetSpot& p : s.spots) decoys.insert(p.decoy);
    EXPECT_EQ(decoys.size(), 2u) << "both the cat and the nest sit somewhere";
  }
  const FireMan::Tuning& t = f.tuning;
  EXPECT_FLOAT_EQ(t.maxSpawnTime, 3);
  EXPECT_FLOAT_EQ(t.minSpawnTime, 1.6f);
  EXPECT_EQ(t.maxToposAtOnce, 2);
  EXPECT_EQ(t.scoretoWin, 8);
  // A fire at full size is put out in two to four seconds of water, at 50 physics steps a second.
  const float seconds = (FireMan::OnFire::kFullScale - t.minSize) / t.fireScaleRed / 50;
  EXPECT_GE(seconds, 2.f);
  EXPECT_LE(seconds, 4.f);
}

// Each text puts one broken line beside a good street and spot. The reader must log that line
// once, go on with the rest and end with one street of one spot, wherever the broken line stands,
// even ahead of the street.
TEST(FireManContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* what;
    const char* text;
    const char* logged;
    std::size_t spotsKept;
  };
  // Two entries rest on a measure: 0.5 0.5 lies about 0.71 from 0 0, under the 1.2 that spots must
  // keep between them, and minSize 0.2 is just above its upper limit of 0.19.
  const Case cases[] = {
      {"unknown entry", "street s fireman/street\nspot 0 0 cat\nfire 1 1\n", "line 3: entry: 'fire' is not tuning, street or spot", 1},
      {"spot y not a number", "street s fireman/street\nspot 0 0 cat\nspot 2 low cat\n", "line 3: spot y: 'low' is not a number", 1},
      {"spot off the screen", "street s fireman/street\nspot 0 0 cat\nspot -7 0 cat\n", "line 3: spot x: -7 is off the screen", 1},
      {"no room for the fire", "street s fireman/street\nspot 0 0 cat\nspot 3 2 cat\n", "line 3: spot y: 2 leaves no room", 1},
      {"two spots too close", "street s fireman/street\nspot 0 0 cat\nspot 0.5 0.5 nest\n", "line 3: spot: 0.5 0.5 is closer than 1.2", 1},
      {"a decoy nobody drew", "street s fireman/street\nspot 0 0 cat\nspot 3 0 dog\n", "line 3: spot decoy: 'dog' is not cat or nest", 1},
      {"spot without its decoy", "street s fireman/street\nspot 0 0 cat\nspot 3 0\n", "line 3: spot: needs x, y and who sits there", 1},
      {"spot before a street", "spot 1 1 cat\nstreet s fireman/street\nspot 0 0 cat\n", "line 1: spot: comes before any street", 1},
      {"tuning out of range", "tuning minSize 0.2\nstreet s fireman/street\nspot 0 0 cat\n", "line 1: tuning minSize: 0.2 is outside 0.001 to 0.19", 1},
      {"tuning not whole", "tuning scoretoWin 7.5\nstreet s fireman/street\nspot 0 0 cat\n", "line 1: tuning scoretoWin: '7.5' is not a whole number", 1},
      {"tuning unknown", "tuning speed 3\nstreet s fireman/street\nspot 0 0 cat\n", "line 1: tuning: 'speed' is not a tuning of this game", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::clear();
    const FireMan::StreetFile f = parseStreets(c.text, "streets.txt");
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_NE(eng::log::lines()[0].text.find(std::string("Firefighter 'streets.txt' ") + c.logged), std::string::npos)
        << eng::log::lines()[0].text;
    ASSERT_EQ(f.streets.size(), 1u);
    EXPECT_EQ(f.streets[0].spots.size(), c.spotsKept);
    EXPECT_EQ(f.tuning.scoretoWin, 8) << "a refused value keeps the default";
    EXPECT_FLOAT_EQ(f.tuning.minSize, 0.03f);
  }
}

// Four log lines are expected: the missing picture, the street without a spot, and two tunings
// brought into line with other values. minSpawnTime 5 falls to maxSpawnTime 3, and hoseCap 1 rises
// to 2.3, which is 0.8 above the one spot left, at height 1.5.
TEST(FireManContent, AStreetWithoutAPictureOrASpotIsLeftOutAndTheTuningIsMadeToFit) {
  eng::log::clear();
  const FireMan::StreetFile f = parseStreets(
      "street park fireman/no_such_picture\nspot 0 0 cat\nspot 2 0 nest\n"  // its spots go with it, quietly
      "street bare fireman/street\n"
      "street town fireman/street\nspot 0 1.5 cat\n"
      "tuning minSpawnTime 5\ntuning hoseCap 1\n",
      "streets.txt");
  ASSERT_EQ(f.streets.size(), 1u);
  EXPECT_EQ(f.streets[0].name, "town");
  EXPECT_TRUE(eng::log::contains("line 1: street picture: 'fireman/no_such_picture' has no file"));
  EXPECT_TRUE(eng::log::contains("the street 'bare' has no spot and is left out"));
  EXPECT_TRUE(eng::log::contains("minSpawnTime 5 is above maxSpawnTime 3; it becomes 3"));
  EXPECT_TRUE(eng::log::contains("hoseCap 1 keeps the water below the highest fire; it becomes 2.3"));
  EXPECT_EQ(eng::log::lines().size(), 4u);
  EXPECT_FLOAT_EQ(f.tuning.minSpawnTime, 3);
  EXPECT_FLOAT_EQ(f.tuning.hoseCap, 2.3f) << "the water reaches the middle of the highest fire";
}

class FireManRefused : public test::FireMan {};

// The empty street list goes into content before open, so that the scene meets it while being
// built. No controller comes of it, yet the scene stays the active one through two more seconds of
// frames.
TEST_F(FireManRefused, WithoutAStreetTheSceneSaysSoInOneLineAndOpensNothing) {
  content = parseStreets("# nothing here\n", "streets.txt");
  eng::log::clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_EQ(eng::log::count("Firefighter: the scene is refused"), 1);
  frames(120);
  EXPECT_EQ(activeName(), "FireMan");
}

class FireManSeeds : public test::FireMan {
 protected:
  /// The spots opened in the first twenty seconds of play, in order.
  std::vector<std::size_t> opened(unsigned seed) {
    // The seed is set before the scene loads, so that random draws made while it is being built
    // follow from it too.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(17);
    frames(2);
    ::FireMan::Controller* c = controller();
    if (!c) return {};
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    std::vector<std::size_t> order;
    // open remembers which spots were active in the frame before, and order gains an entry when a
    // spot becomes active. One that burns for many frames is listed once; one that opens, closes
    // and opens again is listed twice. Spots that open in the same frame go in by index.
    std::set<std::size_t> open;
    for (int f = 0; f < 60 * 20; ++f) {
      for (std::size_t i = 0; i < c->fireSpots.size(); ++i) {
        const bool now = spot(i).isActive();
        if (now && !open.count(i)) order.push_back(i);
        if (now) open.insert(i);
        else open.erase(i);
      }
      frames(1);
    }
    return order;
  }
};

TEST_F(FireManSeeds, TwoSeedsOpenDifferentSpots) {
  startGame();
  const auto a = opened(11), b = opened(12);
  // At least two openings are asked for so that the comparison is about real play: a run without a
  // controller returns an empty list, which would differ from a filled one whatever the seeds.
  EXPECT_GE(a.size(), 2u);
  EXPECT_NE(a, b);
}

}  // namespace
