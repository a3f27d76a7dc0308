// The car wash's content file: the real one, a broken one read line by line, a file with no
// muddy look that refuses the scene, and the draw of a look that never repeats the last one.
#include "engine/core/Random.h"
#include "tests/game/TamagochiFixture.h"

namespace {

using Tamagochi::loadWash;
using Tamagochi::parseWash;
using Tamagochi::pickDirt;

TEST(CarWashContent, TheShippedFileHoldsFourLooksAndTheTuning) {
  eng::log::clear();
  const auto content = loadWash();
  ASSERT_TRUE(content.has_value());
  // The failure text is built only when the check fails, so front() is never called on an empty
  // log.
  EXPECT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
  EXPECT_EQ(content->dirt.size(), 4u);
  EXPECT_FLOAT_EQ(content->tuning.dragDuration, 4);
  EXPECT_FLOAT_EQ(content->tuning.semiAlfa, 0.75f);
  EXPECT_FLOAT_EQ(content->tuning.BrushAlfa, 0.5f);
}

TEST(CarWashContent, ABrokenLineIsLeftOutWithItsFileLineAndSetting) {
  struct Case {
    const char* line;
    const char* logged;  // part of the one log line
  };
  const Case cases[] = {
      {"dragDuration 0", "line 1: dragDuration '0' is not a number from 1 to 20; it stays 4"},
      {"dragDuration four", "line 1: dragDuration 'four' is not a number from 1 to 20"},
      {"dragDuration 4s", "line 1: dragDuration '4s'"},
      {"sprayTime nan", "line 1: sprayTime 'nan'"},
      {"semiAlfa", "line 1: 'semiAlfa' has no value"},
      {"handSpeed 4 5", "line 1: 'handSpeed' takes one value"},
      {"wheelSpeed 3", "line 1: unknown setting 'wheelSpeed'"},
      {"dirt tamagochi/no_such_mud", "line 1: dirt 'tamagochi/no_such_mud' has no picture art/tamagochi/no_such_mud.svg"},
      {"dirt ../../etc/passwd", "line 1: dirt '../../etc/passwd' is not a sprite name"},
      {"dirt tamagochi/Dirt\x1b[2J", "line 1: dirt 'tamagochi/Dirt\\x1B[2J' is not a sprite name"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    eng::log::clear();
    const auto content = parseWash(std::string(k.line) + "\ndirt tamagochi/dirt_sandy\n", "wash.txt");
    // An assertion that stops the case, because the checks below read front() and need a line to
    // be there.
    ASSERT_EQ(eng::log::lines().size(), 1u);
    EXPECT_NE(eng::log::lines().front().text.find("Car wash file 'wash.txt' " + std::string(k.logged)), std::string::npos)
        << eng::log::lines().front().text;
    EXPECT_EQ(eng::log::lines().front().text.find('\x1b'), std::string::npos) << "outside text is escaped";
    EXPECT_EQ(content.dirt, std::vector<std::string>{"tamagochi/dirt_sandy"}) << "the good lines still count";
    const Tamagochi::WashTuning defaults;
    EXPECT_FLOAT_EQ(content.tuning.dragDuration, defaults.dragDuration);
  }
}

TEST(CarWashContent, MudThatWouldComeBackAfterBrushingKeepsTheDefaults) {
  eng::log::clear();
  // 0.6 is above 0.4, so the pair is dropped together: both settings return to their defaults,
  // 0.75 and 0.5, not just the one named first in the message.
  const auto content = parseWash("semiAlfa 0.4\nBrushAlfa 0.6\ndirt tamagochi/dirt_sandy\n", "wash.txt");
  EXPECT_TRUE(eng::log::contains("BrushAlfa 0.6 is above semiAlfa 0.4"));
  EXPECT_FLOAT_EQ(content.tuning.semiAlfa, 0.75f);
  EXPECT_FLOAT_EQ(content.tuning.BrushAlfa, 0.5f);
  // Equal is fine: brushing then takes no mud off, but brings none back.
  eng::log::clear();
  // There is no dirt line here and the log must still stay empty: parsing alone does not complain
  // about a list without looks.
  const auto equal = parseWash("semiAlfa 0.6\nBrushAlfa 0.6\n", "wash.txt");
  EXPECT_TRUE(eng::log::lines().empty());
  EXPECT_FLOAT_EQ(equal.tuning.BrushAlfa, 0.6f);
}

TEST(CarWashContent, ALookIsNeverTheOneOfThePlayBefore) {
  // The fixed seed makes the draws the same on every run.
  eng::Random random(7);
  for (int count : {2, 3, 4}) {
    std::vector<int> seen(static_cast<std::size_t>(count), 0);
    // -1 stands for no play before, so the first draw may be any look. With two looks the rest
    // must alternate, such as 0, 1, 0, 1.
    int last = -1;
    for (int play = 0; play < 200; ++play) {
      const int look = pickDirt(count, last, random);
      ASSERT_GE(look, 0);
      ASSERT_LT(look, count);
      ASSERT_NE(look, last) << "two plays in a row with the same mud";
      ++seen[static_cast<std::size_t>(look)];
      last = look;
    }
    for (int s : seen) EXPECT_GT(s, 0) << "every look comes up, the last one included";
  }
  EXPECT_EQ(pickDirt(1, 0, random), 0) << "one look: it repeats rather than fail";
  // With nothing to draw from, the result is -1, which is not a valid index, so a caller has to
  // check for it.
  EXPECT_EQ(pickDirt(0, -1, random), -1);
  EXPECT_LT(pickDirt(4, 9, random), 4) << "a last look the list no longer has";
}

using CarWashRefused = test::CarWash;

TEST_F(CarWashRefused, WithNoMuddyLookTheSceneOpensWithoutAGameAndSaysSoOnce) {
  content->dirt.clear();
  startGame();
  // Cleared after the start, so that the count below holds only errors logged from the scene load
  // onwards.
  eng::log::clear();
  ManagerScenes::LoadScene(4);
  frames(3);
  EXPECT_EQ(activeName(), "Tamagochi");
  EXPECT_EQ(controller(), nullptr);
  int errors = 0;
  for (const auto& l : eng::log::lines()) errors += l.level == eng::log::Level::Error;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(eng::log::contains("Car wash: the scene is refused"));
  // No content file at all: the same.
  content.reset();
  // Without this, the message left by the first load would satisfy the last check.
  eng::log::clear();
  ManagerScenes::LoadScene(4);
  frames(3);
  EXPECT_EQ(controller(), nullptr);
  EXPECT_TRUE(eng::log::contains("Car wash: the scene is refused"));
}

}  // namespace
