// The fire station's tangles as committed, and the checks that keep each one a tangle a
// four-year-old can follow: a broken entry is left out with one line naming file, line and field.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/TangleGeometry.h"
#include "games/FireStation/TubeArt.h"
#include "tests/game/TempAssetFolder.h"

namespace {

using namespace FireStation;

// The log is cleared first, so a line found after the load can only come from the load. The loop
// then checks one tangle at a time, while names and outlets gather over the whole file and are
// judged after it.
TEST(FireStationTangles, EveryCommittedTangleLoadsWithOneOutletAndThreeColours) {
  eng::log::clear();
  const std::vector<TangleSpec> tangles = loadTangles();
  // The text after the check is built only when the check fails, so front() is never called on an
  // empty log.
  EXPECT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
  ASSERT_GE(tangles.size(), 8u);
  std::set<std::string> names;
  std::set<int> outlets;
  for (const TangleSpec& t : tangles) {
    SCOPED_TRACE(t.name);
    names.insert(t.name);
    outlets.insert(t.correct);
    // This must stop the test, not just report: the loops below index tubes 0 to 2 without asking
    // for the size.
    ASSERT_EQ(t.tubes.size(), 3u);
    std::set<int> pipes;
    std::set<TubeColour> colours;
    int crossingsInAll = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // Pipes are numbered from 1 while the table of pipe positions starts at 0, hence the minus
      // one below: pipe 3 is compared with kPipeX[2].
      pipes.insert(t.tubes[i].pipe);
      colours.insert(t.tubes[i].colour);
      // every tube leaves its own pipe's mouth
      EXPECT_FLOAT_EQ(t.tubes[i].course.front().x, layout::kPipeX[static_cast<std::size_t>(t.tubes[i].pipe - 1)]);
      EXPECT_FLOAT_EQ(t.tubes[i].course.front().y, layout::kMouthY);
      // Starting at i + 1 takes each pair once: 0 with 1, 0 with 2, then 1 with 2. Both outlines
      // are built with a flag saying whether that tube hangs from the correct pipe, so the
      // crossings are counted on the shape the tube has in this tangle.
      for (std::size_t j = i + 1; j < 3; ++j)
        crossingsInAll += static_cast<int>(crossings(tubeOutline(t.tubes[i], t.tubes[i].pipe == t.correct),
                                                     tubeOutline(t.tubes[j], t.tubes[j].pipe == t.correct)).size());
    }
    // Three tubes filling a set of three different pipes means that no pipe is used twice and none
    // is left bare. The colour count below works the same way.
    EXPECT_EQ(pipes, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(colours.size(), 3u);
    // The limits hold for the sum over the three pairs, not for one pair. Two tubes may stay apart
    // as long as the others cross often enough.
    EXPECT_GE(crossingsInAll, layout::kMinCrossings);
    EXPECT_LE(crossingsInAll, layout::kMaxCrossings);
    EXPECT_EQ(t.outletTube().pipe, t.correct);
  }
  EXPECT_EQ(names.size(), tangles.size()) << "names are unique";
  EXPECT_EQ(outlets, (std::set<int>{1, 2, 3})) << "the nozzle hangs from every pipe in some tangle";
}

// A good tangle to break one field of: one crossing, tubes well apart.
const std::string kGood =
    "tangle good\n"
    "correct 1\n"
    "tube 2 yellow 0.6,0.4 -1.2,-0.6 -2.8,-1.2 -3.2,-2.0\n"
    "tube 1 red -2.2,0.4 -0.6,-0.3 1.0,-1.0 1.4,-2.0\n"
    "tube 3 purple 4.3,0.3 4.6,-1.0 4.8,-2.0\n";

// Adds one for each line at error level, as the comparison counts as 0 or 1. It reads the log as
// it stands, so a caller has to clear the log before the step it wants to measure.
int errors() {
  int n = 0;
  for (const auto& line : eng::log::lines()) n += line.level == eng::log::Level::Error;
  return n;
}

// Changes the first place where `from` occurs, in a copy of kGood. The text must occur there
// exactly: if it does not, find gives npos and replace throws std::out_of_range. Replacing a line
// together with its newline, as with("correct 1\n", "") does, moves the later lines up by one.
std::string with(const std::string& from, const std::string& to) {
  std::string s = kGood;
  s.replace(s.find(from), from.size(), to);
  return s;
}

// The unchanged kGood is read first and must pass without a log line. Only then can the error of a
// case be put down to the one thing that case changes.
TEST(FireStationTangles, ABrokenTangleIsLeftOutWithOneLineNamingItsLineAndField) {
  eng::log::clear();
  ASSERT_EQ(parseTangles(kGood, "t.txt").size(), 1u);
  ASSERT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
  // `expected` is a part of the log line, not the whole of it. A case can therefore pin the line
  // number where it matters and leave it out elsewhere.
  struct Case {
    const char* fault;
    std::string text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no correct", with("correct 1\n", ""), "line 1 (tangle 'good'): field 'correct' is missing"},
      {"correct out of range", with("correct 1", "correct 4"), "line 2 (tangle 'good'): field 'correct' is '4'"},
      {"correct not a number", with("correct 1", "correct one"), "field 'correct' is 'one'"},
      {"a pipe without tube", with("tube 3 purple 4.3,0.3 4.6,-1.0 4.8,-2.0\n", ""), "field 'tube 3' is missing"},
      {"a tube twice", with("tube 3 purple", "tube 2 purple"), "line 5 (tangle 'good'): field 'tube 2' is given twice"},
      {"tube of no pipe", with("tube 3 purple", "tube 0 purple"), "field 'tube' is '0'"},
      {"unknown colour", with("purple", "blue"), "line 5 (tangle 'good'): tube 3 colour 'blue' is not red"},
      {"colour twice", with("purple", "red"), "tube 3 colour 'red' is taken by another tube"},
      {"red with green", with("yellow", "green"), "line 3 (tangle 'good'): tube colour: red and green"},
      {"a point that is not one", with("4.6,-1.0", "4.6;-1.0"), "line 5 (tangle 'good'): tube 3 course: '4.6;-1.0' is not a point"},
      {"too few points", with("4.3,0.3 4.6,-1.0 4.8,-2.0", "4.8,-2.0"), "tube 3 course: it needs at least two points"},
      {"first point above the pipe", with("4.3,0.3", "4.3,1.3"), "tube 3 course: its first point (4.30, 1.30) must lie below"},
      {"out of the play area", with("4.8,-2.0", "6.5,-2.0"), "line 5 (tangle 'good'): tube 3 course: the curve runs out of the play area"},
      {"into Brax's corner", with("-3.2,-2.0", "-4.6,-2.4"), "tube 2 course: the curve runs out of the play area"},
      {"a sharp kink", with("4.3,0.3 4.6,-1.0 4.8,-2.0", "4.4,0.4 4.8,-0.7 4.3,-0.9 4.5,-2.0"), "tube 3 course: it bends too sharply"},
      {"a loop", with("4.3,0.3 4.6,-1.0 4.8,-2.0", "4.3,0.3 5.4,-0.6 4.4,-1.3 3.4,-0.4 4.4,0.4 5.6,-1.2 5.0,-2.0"),
       "tube 3 course: the tube crosses itself"},
      {"tubes too close", with("4.3,0.3 4.6,-1.0 4.8,-2.0", "3.8,0.3 3.2,-0.3 1.9,-0.9 2.6,-2.2"), "tube 3 course: it comes within"},
      {"a shallow crossing",
       "tangle good\ncorrect 1\ntube 1 red -2.5,0.0 -2.7,-1.0 -2.8,-2.1\ntube 2 yellow 0.6,0.2 -1.0,-0.3 -2.2,-1.0 -3.3,-2.2\n"
       "tube 3 purple 4.3,0.3 4.6,-1.0 4.8,-2.0\n",
       "line 4 (tangle 'good'): tube 2 course: it crosses tube 1 at"},
      {"ends side by side", with("4.3,0.3 4.6,-1.0 4.8,-2.0", "4.3,0.3 3.6,-0.8 2.6,-1.2 2.5,-2.0"), "its end is"},
      {"no crossing",
       "tangle good\ncorrect 1\ntube 1 red -2.5,0.4 -3.4,-0.8 -3.0,-2.0\ntube 2 yellow 0.8,0.3 0.9,-0.8 0.9,-2.0\n"
       "tube 3 purple 4.3,0.3 4.6,-1.0 4.8,-2.0\n",
       "line 1 (tangle 'good'): the tubes cross 0 times"},
      {"unknown field", with("correct 1\n", "correct 1\nnozzle 2\n"), "line 3 (tangle 'good'): unknown field 'nozzle'"},
      {"name twice", kGood + kGood, "line 6 (tangle 'good'): field 'tangle': the name is used twice"},
  };
  for (const Case& c : cases) {
    // Without this the errors of earlier cases would add up and the count of one below would fail
    // from the second case on.
    eng::log::clear();
    // A good tangle follows the broken one: kGood without its first line, under the new name
    // "after" so that it does not clash with "good". It is appended, so the line numbers of the
    // case itself stay as they are.
    const std::string text = c.text + "\ntangle after\n" + kGood.substr(kGood.find('\n') + 1);
    const std::vector<TangleSpec> read = parseTangles(text, "t.txt");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was read.
    ASSERT_FALSE(read.empty()) << c.fault;
    // Only the last tangle is looked at, not how many were read, because the "name twice" case
    // also keeps its first copy.
    EXPECT_EQ(read.back().name, "after") << c.fault << ": the next tangle is still read";
    // Exactly one: a broken field must not bring further errors after it, nor spoil the good
    // tangle behind it.
    EXPECT_EQ(errors(), 1) << c.fault;
    // The file name and the reason are searched for separately, as some expected texts begin only
    // after the line number and tangle name.
    EXPECT_TRUE(eng::log::contains("Tangle file 't.txt' line ") && eng::log::contains(c.expected))
        << c.fault << ": expected '" << c.expected << "', got\n"
        << (eng::log::lines().empty() ? std::string("nothing") : eng::log::lines().front().text);
  }
}

// The temporary folder is set up before the load and lives until the test ends. A missing file
// gives an empty list and a log line with the path, not an exception.
TEST(FireStationTangles, AMissingFileSaysThereIsNothingToPlay) {
  test::TempAssetFolder assets{"levels/FireStation"};
  eng::log::clear();
  EXPECT_TRUE(loadTangles().empty());
  EXPECT_TRUE(eng::log::contains("FireStation: no tangle file 'levels/FireStation/tangles.txt'"));
}

TEST(FireStationTangles, ATubeIsDrawnInTheHouseStyleAroundItsCourse) {
  // at(0) throws if kGood was not accepted, so the test fails here rather than reading past an
  // empty list.
  const TangleSpec t = parseTangles(kGood, "t.txt").at(0);
  eng::Vec2 centre;
  // The colours are passed in, not taken from the tube, which lets the second call below draw the
  // same course as water. The last argument receives the picture's centre.
  const std::string svg = tubeSvg(t.tubes[1], true, tubeLook(TubeColour::Red).fill, tubeLook(TubeColour::Red).stripe, &centre);
  EXPECT_NE(svg.find("stroke=\"#2E3A46\" stroke-width=\"62\""), std::string::npos) << "the ink outline\n" << svg;
  EXPECT_NE(svg.find("stroke=\"#E4572E\" stroke-width=\"50\""), std::string::npos) << "the fill";
  EXPECT_NE(svg.find("stroke-linecap=\"round\""), std::string::npos);
  // The same course with false as second argument and the water colours. The centre is not needed
  // this time, so null is passed for it.
  const std::string wet = tubeSvg(t.tubes[1], false, eng::Color::rgb(0x4FB3F6), eng::Color::white(), nullptr);
  EXPECT_EQ(wet.find("#2E3A46"), std::string::npos) << "the water lies over the tube's own outline";
  // The picture's box holds the course: its centre lies between the mouth and the end.
  const eng::Vec2 mouth = t.tubes[1].course.front(), end = t.tubes[1].course.back();
  // A course may run to the left or to the right, so x is compared with the smaller and larger of
  // the two ends. Height needs no such step: y grows upwards and the course runs down from the
  // mouth.
  EXPECT_GT(centre.x, std::min(mouth.x, end.x));
  EXPECT_LT(centre.x, std::max(mouth.x, end.x));
  EXPECT_LT(centre.y, mouth.y);
  EXPECT_GT(centre.y, end.y);
}

}  // namespace
