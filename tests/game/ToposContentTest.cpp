// The leak repair's content: the shipped walls and rhythm, what the reader refuses and how it
// says so, the scene that does not open without a wall, and two seeds that play differently.
#include <set>

#include "engine/core/Log.h"
#include "tests/game/ToposFixture.h"

namespace {

using Topos::parseWalls;

// The wall count is free, but a shipped wall needs at least eight spots, and a single Error line
// from the loader fails the test. The tuning values belong together: taking 0.2 off 3 nine times
// gives 1.2, one plug short of the ten that win.
TEST(ToposContent, TheShippedWallHasEnoughSpotsAndTheRhythmOfTheReadme) {
  eng::log::clear();
  const Topos::WallFile f = Topos::loadWalls();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  ASSERT_FALSE(f.walls.empty());
  for (const Topos::Wall& w : f.walls) EXPECT_GE(w.spots.size(), 8u) << w.name;
  EXPECT_FLOAT_EQ(f.tuning.maxSpawnTime, 3);
  EXPECT_FLOAT_EQ(f.tuning.minSpawnTime, 1.2f);
  EXPECT_FLOAT_EQ(f.tuning.reduceSpawnTime, 0.2f);
  EXPECT_EQ(f.tuning.maxToposAtOnce, 3);
  EXPECT_EQ(f.tuning.scoretoWin, 10);
}

TEST(ToposContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  // `logged` is the part of the message after the file name; it may stop early, since it is
  // searched for as a substring.
  struct Case {
    const char* what;
    const char* text;
    const char* logged;
    std::size_t spotsKept;
  };
  // Each text holds one good wall with a good spot at 0 0 and one broken line, so a wall with one
  // spot must remain. Lines count from 1. In the closeness case 0.5 0.5 lies about 0.71 from 0 0,
  // under the 1.4 limit.
  const Case cases[] = {
      {"unknown entry", "wall shop topos/wall\nspot 0 0\nleak 1 1\n", "line 3: entry: 'leak' is not tuning, wall or spot", 1},
      {"spot x not a number", "wall shop topos/wall\nspot 0 0\nspot two 1\n", "line 3: spot x: 'two' is not a number", 1},
      {"spot off the screen", "wall shop topos/wall\nspot 0 0\nspot 7 0\n", "line 3: spot x: 7 is off the screen", 1},
      {"no room for the spray", "wall shop topos/wall\nspot 0 0\nspot 3 2.5\n", "line 3: spot y: 2.5 leaves no room", 1},
      {"two spots too close", "wall shop topos/wall\nspot 0 0\nspot 0.5 0.5\n", "line 3: spot: 0.5 0.5 is closer than 1.4", 1},
      {"spot missing y", "wall shop topos/wall\nspot 0 0\nspot 3\n", "line 3: spot: needs x and y", 1},
      {"spot before a wall", "spot 1 1\nwall shop topos/wall\nspot 0 0\n", "line 1: spot: comes before any wall", 1},
      {"tuning out of range", "tuning scoretoWin 0\nwall shop topos/wall\nspot 0 0\n", "line 1: tuning scoretoWin: 0 is outside 1 to 50", 1},
      {"tuning not whole", "tuning maxToposAtOnce 2.5\nwall shop topos/wall\nspot 0 0\n", "line 1: tuning maxToposAtOnce: '2.5' is not a whole number", 1},
      {"tuning unknown", "tuning speed 3\nwall shop topos/wall\nspot 0 0\n", "line 1: tuning: 'speed' is not one of", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log must be emptied for each case, or the count of exactly one line would include the
    // messages of earlier cases.
    eng::log::clear();
    const Topos::WallFile f = parseWalls(c.text, "walls.txt");
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_NE(eng::log::lines()[0].text.find(std::string("Leak repair 'walls.txt' ") + c.logged), std::string::npos)
        << eng::log::lines()[0].text;
    ASSERT_EQ(f.walls.size(), 1u);
    EXPECT_EQ(f.walls[0].spots.size(), c.spotsKept);
    EXPECT_EQ(f.tuning.scoretoWin, 10) << "a refused value keeps the default";
  }
}

TEST(ToposContent, AWallWithoutAPictureOrASpotIsLeftOutAndTheOthersPlay) {
  eng::log::clear();
  const Topos::WallFile f = parseWalls(
      "wall attic topos/no_such_picture\nspot 0 0\nspot 2 0\n"  // its spots go with it, quietly
      "wall bare topos/wall\n"
      "wall shop topos/wall\nspot 0 0\n"
      "tuning minSpawnTime 5\n",
      "walls.txt");
  ASSERT_EQ(f.walls.size(), 1u);
  EXPECT_EQ(f.walls[0].name, "shop");
  EXPECT_TRUE(eng::log::contains("line 1: wall picture: 'topos/no_such_picture' has no file"));
  EXPECT_TRUE(eng::log::contains("the wall 'bare' has no spot and is left out"));
  EXPECT_TRUE(eng::log::contains("minSpawnTime 5 is above maxSpawnTime 3; it becomes 3"));
  // Exactly three lines proves that the attic's two spots were dropped without messages of their
  // own.
  EXPECT_EQ(eng::log::lines().size(), 3u);
  EXPECT_FLOAT_EQ(f.tuning.minSpawnTime, 3);
}

class ToposRefused : public test::Topos {};

TEST_F(ToposRefused, WithoutAWallTheSceneSaysSoInOneLineAndOpensNothing) {
  // The scene builder reads `content` when the scene is built, so it has to be replaced before
  // open().
  content = parseWalls("# nothing here\n", "walls.txt");
  eng::log::clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_EQ(eng::log::count("Leak repair: the scene is refused"), 1);
  frames(120);  // and nothing goes wrong afterwards
  EXPECT_EQ(activeName(), "Topos");
}

class ToposSeeds : public test::Topos {
 protected:
  /// The spots opened in the first twenty seconds of play, in order.
  std::vector<std::size_t> opened(unsigned seed) {
    // Seeding comes before the load, so that random draws made while the scene is built depend on
    // the seed too.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(2);
    frames(2);
    ::Topos::Controller* c = controller();
    if (!c) return {};
    if (c->transitionMode) {
      EXPECT_TRUE(pressPlayAndWait(*c));
    }
    std::vector<std::size_t> order;
    // Holds the spots active in the last frame. A spot is recorded when it turns active, so one
    // that empties and opens again appears twice in the order.
    std::set<std::size_t> open;
    for (int f = 0; f < 60 * 20; ++f) {
      for (std::size_t i = 0; i < c->topoSpots.size(); ++i) {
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

TEST_F(ToposSeeds, TwoSeedsOpenDifferentSpots) {
  startGame();
  const auto a = opened(11), b = opened(12);
  // Without this bound a first run that opened nothing would give an empty list and still differ
  // from the second.
  EXPECT_GE(a.size(), 4u);
  EXPECT_NE(a, b);
}

}  // namespace
