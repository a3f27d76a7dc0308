// The racing quiz's content: the shipped tracks read whole, a broken line left out with one line
// naming file, line and field, tuning that does not hold together put back, a file with no
// track refusing the scene without a crash, and two seeds racing differently.
#include <set>

#include "tests/game/RacingFixture.h"

namespace {

using ::Racing::parseTracks;

// Feeds track text to the racing quiz's reader and checks both what it keeps and what it logs,
// then runs the scene on such content. The reader tests call parseTracks or loadTracks directly,
// without a fixture. The scene tests hand their tracks over in the fixture's content member, which
// the scene builder reads when it runs, so it has to be set before LoadScene. The log outlives a
// single test, so those that count or search its lines clear it first.
TEST(RacingContent, TheShippedTracksAreReadWholeWithBothSceneries) {
  eng::log::clear();
  const ::Racing::TrackFile f = ::Racing::loadTracks();
  EXPECT_EQ(eng::log::count("Racing"), 0) << "no line about the shipped file";
  ASSERT_GE(f.tracks.size(), 4u);
  std::set<std::string> sceneries;
  for (const ::Racing::Track& t : f.tracks) {
    sceneries.insert(t.scenery);
    EXPECT_GE(t.finish, 40) << t.name << ": long enough for a handful of sums";
  }
  // Equality works both ways: each of the two sceneries must occur, and a third would fail.
  EXPECT_EQ(sceneries, (std::set<std::string>{"fields", "town"}));
  EXPECT_EQ(f.tuning.minValue, 2);
  EXPECT_EQ(f.tuning.maxValue, 5);
}

TEST(RacingContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Each text is what follows the prefix with the file name. The distance cases share one rule of
  // at least 6 units between markers: 14 to 16 and 28 to 30 leave only 2.
  const Case cases[] = {
      {"track a town 14 28", "line 2: track: needs a name, a scenery"},
      {"track a moon 14 28 44", "line 2: track scenery: 'moon' has no picture assets/art/racing/moon_far.svg"},
      {"track a ../town 14 28 44", "line 2: track scenery: '../town' is not a plain name"},
      {"track A town 14 28 44", "line 2: track name: 'A' is not a plain name"},
      {"track a town 3 28 44", "line 2: track floor: 3 leaves less than 6 units after the start"},
      {"track a town 14 16 44", "line 2: track drag: 16 is less than 6 units after the floor marker 14"},
      {"track a town 14 28 30", "line 2: track finish: 30 is less than 6 units after the drag marker 28"},
      {"track a town 14 28 400", "line 2: track finish: 400 is further than 150 units"},
      {"track a town 14 x 44", "line 2: track drag: 'x' is not a number"},
      {"track keep town 14 28 44", "line 2: track name: 'keep' is already a track"},
      {"tuning playerSpeed 0", "line 2: tuning playerSpeed: 0 is outside 0.2 to 5"},
      {"tuning maxValue 4.5", "line 2: tuning maxValue: '4.5' is not a whole number"},
      {"tuning speed 3", "line 2: tuning: 'speed' is not one of"},
      {"race a town 14 28 44", "line 2: entry: 'race' is not tuning or track"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    eng::log::clear();
    // The good track comes first, which makes the broken line number 2 in every message and gives
    // the duplicate case a name to clash with.
    const ::Racing::TrackFile f = parseTracks(std::string("track keep town 14 28 44\n") + c.line + "\n", "tracks.txt");
    // Counts by prefix, so a second complaint about the same line would fail too.
    EXPECT_EQ(eng::log::count("Racing 'tracks.txt'"), 1) << "one line";
    EXPECT_TRUE(eng::log::contains(std::string("Racing 'tracks.txt' ") + c.says)) << "the line says where and what";
    ASSERT_EQ(f.tracks.size(), 1u) << "the good track stays";
    EXPECT_EQ(f.tracks[0].name, "keep");
    EXPECT_FLOAT_EQ(f.tuning.playerSpeed, ::Racing::Tuning{}.playerSpeed);
  }
}

TEST(RacingContent, TuningThatDoesNotHoldTogetherGoesBackToTheCodesValues) {
  eng::log::clear();
  // The values clash only in pairs: 3 is not above 4, and 6 is not below 4. Both values of a pair
  // are put back, since changing one alone could leave it at odds with the other.
  const ::Racing::TrackFile f = parseTracks(
      "tuning playerSpeed 4\ntuning boostSpeed 3\ntuning minValue 6\ntuning maxValue 4\ntrack a fields 14 28 44\n", "t.txt");
  EXPECT_TRUE(eng::log::contains("Racing 't.txt': tuning boostSpeed 3 is not above playerSpeed 4; both are left at 5 and 1"));
  EXPECT_TRUE(eng::log::contains("Racing 't.txt': tuning minValue 6 is not below maxValue 4; both are left at 2 and 5"));
  EXPECT_FLOAT_EQ(f.tuning.boostSpeed, 5);
  EXPECT_EQ(f.tuning.minValue, 2);
  EXPECT_EQ(f.tuning.maxValue, 5);
}

class RacingScene : public test::Racing {};

TEST_F(RacingScene, WithNoTrackTheSceneIsRefusedInOneLineAndTheGameGoesOn) {
  content = parseTracks("# nothing here\n", "empty.txt");
  eng::log::clear();
  startGame();
  // The fixture registers the quiz at build index 9, and LoadScene(8) reaches it: the argument is
  // one less than the index.
  ManagerScenes::LoadScene(8);
  frames(10);
  // The scene itself still becomes active; only its controller is left out.
  EXPECT_EQ(activeName(), "Racing");
  EXPECT_EQ(controller(), nullptr);
  EXPECT_TRUE(eng::log::contains("Racing: the scene is refused: levels/Racing/tracks.txt has no track to race on"));
  EXPECT_NE(eng::Camera::main(), nullptr) << "a camera, so the side menu's back button still leads out";
}

TEST_F(RacingScene, TwoSeedsRaceDifferently) {
  // The fixture's constructor cuts the content to one track, and with that the finish could never
  // differ between seeds.
  content = ::Racing::loadTracks();  // every track
  startGame();
  std::set<std::string> tracks, firstSums;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // Seeded before the load, so that the track and the first sum are drawn from this seed.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(8);
    frames(3);
    ::Racing::Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    // The finish line's position stands for the track, so two tracks with the same finish count as
    // one.
    tracks.insert(std::to_string(c->finishLine->transform().position().x));
    firstSums.insert(c->textBoxAwnser->text);
  }
  // Two different results out of four are enough, since separate seeds may draw the same track or
  // sum.
  EXPECT_GE(tracks.size(), 2u) << "another track";
  EXPECT_GE(firstSums.size(), 2u) << "other sums";
}

}  // namespace
