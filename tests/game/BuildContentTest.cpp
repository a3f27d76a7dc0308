// The vehicle builder's content: the shipped vehicles and layouts, and the reader's refusals,
// one log line each naming the file, the line and the field, the rest kept.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "games/Build/VehicleFile.h"
#include "tests/game/BuildFixture.h"

namespace {

using ::Build::VehicleData;

// Gathers the text of each Error-level line the shared log holds at that moment. The log keeps
// growing until it is cleared, so a test clears it just before the call it judges; otherwise
// errors from earlier work would be counted too.
std::vector<std::string> errors() {
  std::vector<std::string> out;
  for (const auto& l : eng::log::lines())
    if (l.level == eng::log::Level::Error) out.push_back(l.text);
  return out;
}

TEST(BuildContent, SixVehiclesOrMoreEachWithFourToSevenPartsAndTwoLayoutsOfThemAll) {
  eng::log::clear();
  const std::vector<VehicleData> vehicles = ::Build::loadVehicles();
  // The streamed message is evaluated only when the expectation fails, that is when there is at
  // least one error, so front() is not reached on an empty list.
  EXPECT_TRUE(errors().empty()) << errors().front();
  ASSERT_GE(vehicles.size(), 6u);
  std::set<std::string> names;
  for (const VehicleData& v : vehicles) {
    SCOPED_TRACE(v.name);
    names.insert(v.name);
    EXPECT_GE(v.parts.size(), 4u);
    EXPECT_LE(v.parts.size(), 7u);
    EXPECT_GE(v.layouts.size(), 2u) << "two plays of one vehicle look different";
    for (const auto& layout : v.layouts) {
      // A set, so a part lying twice counts once: with five parts, indices 0,1,2,3,3 give a size
      // of 4 and the comparison below fails.
      std::set<int> parts;
      int tools = 0;
      for (const auto& t : layout.things) {
        if (t.part >= 0) parts.insert(t.part);
        // A negative part index marks both tools and props; adding the bool counts 1 only for a
        // thing that is neither a part nor a prop.
        tools += t.part < 0 && !t.prop;
      }
      EXPECT_EQ(parts.size(), v.parts.size());
      EXPECT_GE(tools, 1) << "a tool that is no part among them";
    }
    int wheels = 0;
    for (const auto& p : v.parts) wheels += p.isWheel;
    EXPECT_NE(wheels, 1) << "a lone wheel would fit no other place: mark two or none";
  }
  for (const char* cast : {"truck", "helicopter", "plane"}) EXPECT_TRUE(names.count(cast)) << cast;
}

TEST(BuildContent, BrokenLinesAreRefusedOneByOneNamingFileLineAndField) {
  const std::string good =
      "vehicle plane Build_Plane\n"
      "frame build/plane/frame build/plane/body\n"
      "icon build/plane/icon\n"
      "part tail build/plane/tail -2.6 1.3\n"
      "part wing build/plane/wing 0.3 -0.2\n";
  struct Case {
    const char* line;
    // The text expected after the file name; empty means that the line is accepted without an
    // error.
    const char* says;
    std::size_t parts;  ///< the plane's parts left
  };
  // In the build/plane/frame case the picture itself is found and the refusal names its missing
  // "_place" companion, so a part needs both pictures.
  for (Case k : {Case{"part cockpit build/plane/cockpit 1.1", "line 6: field 'part': expected a name, a picture and its place x y, got 3 words", 2},
                 Case{"part cockpit build/plane/cockpit one 1.2", "line 6: field 'x': 'one' is not a number", 2},
                 Case{"part cockpit build/plane/cockpit 9 1.2", "line 6: field 'x y': (9, 1.2) is off the frame", 2},
                 Case{"part cockpit build/plane/../menus/x 1 1", "line 6: field 'picture': 'build/plane/../menus/x' is not a plain picture name", 2},
                 Case{"part cockpit build/plane/nothing 1 1", "line 6: field 'picture': no picture 'build/plane/nothing'", 2},
                 Case{"part cockpit build/plane/frame 1 1", "line 6: field 'picture': no picture 'build/plane/frame_place'", 2},
                 Case{"part wing build/plane/wing 1 1", "line 6: field 'name': 'wing' is already a part of the plane", 2},
                 Case{"spoke x", "line 6: field 'keyword': 'spoke' is none of vehicle, frame, icon, part, wheel", 2},
                 Case{"wheel cockpit build/plane/cockpit 1.1 1.2", "", 3}}) {
    SCOPED_TRACE(k.line);
    eng::log::clear();
    const auto vehicles = ::Build::parseVehicles(good + k.line + "\n", "vehicles.txt");
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0].parts.size(), k.parts);
    const std::vector<std::string> e = errors();
    if (!*k.says) {
      EXPECT_TRUE(e.empty());
      continue;
    }
    // Stops the test here unless there is exactly one error, since e[0] is read next.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NE(e[0].find(std::string("Build vehicles 'vehicles.txt' ") + k.says), std::string::npos) << e[0];
  }

  // A vehicle without its frame, its icon or enough parts is left out whole, with one line.
  eng::log::clear();
  const auto none = ::Build::parseVehicles("vehicle boat Build_Boat\nicon build/boat/icon\npart cabin build/boat/cabin 0 0\n" + good, "v.txt");
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].name, "plane");
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("line 1: field 'vehicle': the boat lacks a 'frame' line"), std::string::npos) << errors()[0];
}

TEST(BuildContent, ALayoutLeavingOutAPartIsRefusedWholeAndOtherLayoutsKept) {
  std::vector<VehicleData> vehicles = ::Build::parseVehicles(
      "vehicle plane Build_Plane\nframe build/plane/frame build/plane/body\nicon build/plane/icon\n"
      "part tail build/plane/tail -2.6 1.3\npart wing build/plane/wing 0.3 -0.2\n",
      "v.txt");
  ASSERT_EQ(vehicles.size(), 1u);
  eng::log::clear();
  ::Build::parseLayouts(
      "layout plane\nloose tail 0 0\ndecoy build/decoy/saw 1 -3\n"               // 1-3: the wing lies nowhere
      "layout plane\nloose tail 0 0\nloose wing 1 -3 20\nloose wing 2 -3\n"     // 4-7: the second wing refused
      "prop build/prop/shelf 0 0.1\nloose tail 7 0\n"                           // 8-9: the tail is there already
      "layout car\nloose tail 0 0\n"                                             // 10-11: no such vehicle
      "layout plane\nloose wing 1 -3 270\nloose tail 1 2.5\n",                   // 12-14: a turn and a place refused
      "l.txt", vehicles);
  // Of the four layouts only the second survives: its two refused lines are dropped singly,
  // leaving tail, wing and shelf in file order. Index 1 is therefore the first wing, with its turn
  // of 20.
  ASSERT_EQ(vehicles[0].layouts.size(), 1u);
  const auto& kept = vehicles[0].layouts[0].things;
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_FLOAT_EQ(kept[1].rotation, 20);
  EXPECT_TRUE(kept[2].prop);
  const std::vector<std::string> e = errors();
  const std::vector<std::string> expected = {
      "Build layouts 'l.txt' line 1: field 'loose': the plane's wing lies nowhere in it",
      "Build layouts 'l.txt' line 7: field 'part': 'wing' lies in this layout already",
      "Build layouts 'l.txt' line 9: field 'part': 'tail' lies in this layout already",
      "Build layouts 'l.txt' line 10: field 'vehicle': 'car' is no vehicle of the builder; the layout is left out",
      "Build layouts 'l.txt' line 13: field 'rotation': '270' is not a turn of -180 to 180 degrees",
      "Build layouts 'l.txt' line 14: field 'x y': (1, 2.5) is outside the workshop",
      "Build layouts 'l.txt' line 12: field 'loose': the plane's tail lies nowhere in it",
  };
  ASSERT_EQ(e.size(), expected.size());
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_NE(e[i].find(expected[i]), std::string::npos) << e[i];
}

class BuildRefused : public test::Build {};

TEST_F(BuildRefused, NoVehicleLeftTheSceneRefusesWithOneLineAndNoGame) {
  // The fixture's scene builder reads this member when the scene is loaded, so emptying it before
  // LoadScene is enough.
  vehicles.clear();
  startGame();
  // Cleared after the start of the game, so that the single error counted below comes from loading
  // this scene.
  eng::log::clear();
  ManagerScenes::LoadScene(13);
  frames(3);
  EXPECT_EQ(controller(), nullptr);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("Build: the scene is refused"), std::string::npos);
}

}  // namespace
