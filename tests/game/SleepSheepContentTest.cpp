// The sleepy sheep's content: the shipped meadows, sheep and tuning (a sheep a child can time),
// what the reader refuses and how it says so, the scene that does not open without a meadow,
// and two seeds that look different.
#include <set>

#include "engine/anim/RigData.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/SleepSheepFixture.h"

namespace {

using SleepSheep::parseMeadows;
namespace course = SleepSheep::course;

// The log is cleared first because zero errors and warnings is the proof that no shipped line was
// refused.
TEST(SleepSheepContent, TheShippedFileHasTwoMeadowsFiveSheepAndASheepAChildCanTime) {
  eng::log::clear();
  const SleepSheep::MeadowFile f = SleepSheep::loadMeadows();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  EXPECT_EQ(eng::log::written(eng::log::Level::Warning), 0);
  EXPECT_EQ(f.meadows.size(), 2u);
  EXPECT_EQ(f.sheep.size(), 5u);
  const SleepSheep::Tuning& t = f.tuning;
  // The upper bound is exclusive, as the loop below shows: 150 and 201 give forces from 150 to
  // 200, and the window is checked for each of these 51.
  EXPECT_EQ(t.minforce, 150);
  EXPECT_EQ(t.maxforce, 201);
  EXPECT_EQ(t.firstforce, 160);
  // Every speed of the draw leaves a child more than half a second to tap, and the jump stays
  // on the screen.
  for (int force = t.minforce; force < t.maxforce; ++force)
    EXPECT_GE(course::windowSeconds(static_cast<float>(force), static_cast<float>(t.jumpForce)), 0.55f) << force;
  // A jump that starts at speed v rises v * v / (2 * gravity). Adding the floor, the body's top
  // and a margin of 0.3 gives the highest point, which has to stay under 3.75.
  const float climb = course::speedOf(static_cast<float>(t.jumpForce));
  EXPECT_LT(course::kFloorY + climb * climb / (2 * course::kGravity) + course::kBodyTop + 0.3f, 3.75f) << "the top of the screen";
  // The hand's area lies between where the first sheep waits and the fence.
  const float hand = course::handAreaX(static_cast<float>(t.firstforce), static_cast<float>(t.jumpForce));
  // The left bound is the start position plus kFront, so the hand's area begins ahead of the
  // waiting sheep's front and not merely ahead of its origin.
  EXPECT_GT(hand, course::kStartX + course::kFront);
  EXPECT_LT(hand, course::kFenceX);
  // Every look is the rig with other pictures of the same size, so the animations fit it.
  const eng::RigPtr rig = eng::RigData::load("sleepsheep/sheep");
  ASSERT_TRUE(rig);
  // Five looks by four parts make twenty lookups. The sprite name gets "art/" in front and ".svg"
  // behind to become the resource path, and a failure prints the name of the missing picture.
  for (const SleepSheep::SheepLook& look : f.sheep)
    for (const char* part : {"wool", "tail", "head", "ear"})
      EXPECT_TRUE(eng::resources::find("art/" + look.sprite(part) + ".svg")) << look.sprite(part);
}

// Each case puts one bad line after two good ones and expects exactly one error, with the good
// meadow and sheep still there. The expected texts are written as if the bad line stood alone, so
// their line number is shifted before comparing.
TEST(SleepSheepContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* what;
    const char* text;
    const char* logged;
  };
  // This line also sets up the "meadow twice" case: the second hills has a different picture, so
  // the refusal can only come from the repeated name.
  const char* kMeadow = "meadow hills sleepsheep/meadow_hills\n";
  const Case cases[] = {
      {"unknown entry", "fence 3\n", "line 1: entry: 'fence' is not tuning, meadow or sheep"},
      {"not a number", "tuning minforce fast\n", "line 1: tuning minforce: 'fast' is not a number"},
      {"out of range", "tuning guideSeconds 30\n", "line 1: tuning guideSeconds: 30 is outside 0 to 10"},
      {"not whole", "tuning jumpForce 460.5\n", "line 1: tuning jumpForce: '460.5' is not a whole number"},
      {"unknown tuning", "tuning gravity 3\n", "line 1: tuning: 'gravity' is not one of"},
      {"meadow without picture", "meadow hills\n", "line 1: meadow: needs a name and a picture"},
      {"picture not there", "meadow moon sleepsheep/no_such_meadow\n", "line 1: meadow picture: 'sleepsheep/no_such_meadow' has no file"},
      {"picture outside the art", "meadow up ../secret\n", "line 1: meadow picture: '../secret' is not a sprite name"},
      {"meadow twice", "meadow hills sleepsheep/meadow_pond\n", "line 1: meadow: the name 'hills' is taken already"},
      {"sheep without pictures", "sheep zebra\n", "line 1: sheep wool: 'sleepsheep/sheep/wool_zebra' has no file"},
      {"sheep with too much", "sheep white cream\n", "line 1: sheep: needs a name and nothing more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::clear();
    const SleepSheep::MeadowFile f = parseMeadows(std::string(kMeadow) + "sheep white\n" + c.text, "meadow.txt");
    // This has to stop the case on failure, because the next statement reads the first log entry
    // and there may be none.
    ASSERT_EQ(eng::log::written(eng::log::Level::Error), 1);
    const std::string line = eng::log::lines()[0].text;
    EXPECT_NE(line.find("Sleepy sheep 'meadow.txt' "), std::string::npos) << line;
    // The broken line is the file's third.
    std::string logged = c.logged;
    logged.replace(logged.find("line 1"), 6, "line 3");
    EXPECT_NE(line.find(logged), std::string::npos) << line;
    EXPECT_EQ(f.meadows.size(), 1u) << "the good lines are kept";
    EXPECT_EQ(f.sheep.size(), 1u);
    EXPECT_EQ(f.tuning.guideSeconds, 4.f) << "a refused value keeps the default";
  }
}

// Each value here passes the check of its own line; it is the combination that is refused. All
// four force values then return to their defaults together, since keeping some of them could leave
// another unplayable mix.
TEST(SleepSheepContent, TuningThatAThreeYearOldCouldNotTimeFallsBackToTheDefaults) {
  struct Case {
    const char* what;
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"no range to draw from", "tuning minforce 180\ntuning maxforce 180\n", "maxforce 180 is not above minforce 180"},
      {"first run outside the range", "tuning firstforce 120\n", "firstforce 120 is outside minforce 150 to maxforce 201"},
      {"a jump too short for the slowest sheep", "tuning jumpForce 300\n", "jumpForce 300 with minforce 150 leaves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::clear();
    const SleepSheep::MeadowFile f = parseMeadows(std::string("meadow hills sleepsheep/meadow_hills\n") + c.text, "meadow.txt");
    // One error per file, not one per broken rule: in the first case firstforce is still 160,
    // which is also below minforce 180, yet only the empty range is reported.
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
    EXPECT_TRUE(eng::log::contains(c.logged));
    const SleepSheep::Tuning defaults;
    EXPECT_EQ(f.tuning.minforce, defaults.minforce);
    EXPECT_EQ(f.tuning.maxforce, defaults.maxforce);
    EXPECT_EQ(f.tuning.firstforce, defaults.firstforce);
    EXPECT_EQ(f.tuning.jumpForce, defaults.jumpForce);
  }
}

class SleepSheepScene : public test::SleepSheep {};

TEST_F(SleepSheepScene, WithoutAMeadowTheSceneSaysSoInOneLineAndOpensNothing) {
  // A file with nothing but a remark yields no meadows. The log is cleared after parsing, so the
  // single error counted at the end belongs to opening the scene.
  content = parseMeadows("# nothing here\n", "meadow.txt");
  eng::log::clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_EQ(eng::log::count("Sleepy sheep: the scene is refused"), 1);
  frames(60);  // and nothing else goes wrong
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1) << "the refusal, once";
}

TEST_F(SleepSheepScene, WithoutSheepLooksTheRigsOwnSheepRuns) {
  // The list is emptied before the scene opens, and the sheep is still expected to end up with one
  // look to wear.
  content.sheep.clear();
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(sheep().looks.size(), 1u);
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(waitForNextRun());
  EXPECT_EQ(sheep().look(), 0u) << "one sheep, again and again";
}

// With two meadows, never repeating the last one means alternating. Four plays give three
// comparisons; a plain even draw would pass them all by luck only one time in eight.
TEST_F(SleepSheepScene, TheNextPlayOpensInTheOtherMeadow) {
  ASSERT_EQ(content.meadows.size(), 2u);
  startGame();
  std::vector<std::string> seen;
  for (int play = 0; play < 4; ++play) {
    ManagerScenes::LoadScene(9);
    frames(2);
    seen.push_back(engine->scenes().active()->find("Meadow")->get<eng::SpriteRenderer>()->sprite);
  }
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << i;
}

TEST_F(SleepSheepScene, TwoSeedsPlayInAnotherMeadowOrWithOtherSheep) {
  // What a play looks like: its meadow, and the sheep and speeds of its first runs.
  auto play = [this](unsigned seed) {
    // The seed is set before the scene loads so that the choice of meadow, made while loading,
    // already depends on it along with the later sheep and speeds.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(9);
    frames(2);
    Controller* c = controller();
    EXPECT_TRUE(pressPlayAndWait(*c));
    std::string seen = engine->scenes().active()->find("Meadow")->get<eng::SpriteRenderer>()->sprite;
    for (int run = 0; run < 3; ++run) {
      EXPECT_TRUE(jumpAtBest());
      // Adds one run as look and speed, for example " 0@160" for look 0 at speed 3.2. The cast
      // cuts off decimals, so the added 0.5 keeps a product of 159.99 from turning into 159.
      seen += " " + std::to_string(sheep().look()) + "@" + std::to_string(static_cast<int>(speed() * 50 + 0.5f));
      EXPECT_TRUE(waitForNextRun());
      frames(2);
    }
    return seen;
  };
  lengths["Lullaby"] = 60;
  startGame();
  // lastMeadow is static and survives scene loads. Unless it is reset before both plays, the
  // second would avoid the first one's meadow, and the results would differ even if the seed had
  // no effect.
  Controller::lastMeadow = -1;
  const std::string a = play(1);
  Controller::lastMeadow = -1;  // as a fresh start of the game
  const std::string b = play(2);
  EXPECT_NE(a, b);
}

}  // namespace
