#include <gtest/gtest.h>

#include "app/Options.h"
#include "tests/support/GamePlaces.h"

TEST(AppOptions, ReadsEveryOption) {
  auto r = app::parseOptions({"--headless", "--frames", "120", "--scene", "Labyrinth", "--seed", "9", "--data-dir", "/tmp/d"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.scene, "Labyrinth");
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.renderer, app::Options::Renderer::Gpu) << "a window draws on the GPU unless asked";
  r = app::parseOptions({"--renderer", "software", "--fullscreen"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.renderer, app::Options::Renderer::Software);
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_TRUE(app::parseOptions({"--headless", "--renderer", "software"}).ok());
  EXPECT_EQ(app::parseOptions({}).options.menu, std::nullopt) << "the parents' choice unless asked";
  EXPECT_EQ(app::parseOptions({"--menu", "dropdown"}).options.menu, MenuStyle::DropDown);
  EXPECT_EQ(app::parseOptions({"--menu", "side"}).options.menu, MenuStyle::Side);
}

TEST(AppOptions, WrongOptionsGetOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--frames"}, "Option --frames needs a value (see --help)"},
      {{"--frames", "ten"}, "--frames needs a whole number of frames, 0 or more, not 'ten'"},
      {{"--frames", "-3"}, "--frames needs a whole number of frames, 0 or more, not '-3'"},
      {{"--seed", "1x"}, "--seed needs a whole number from 0 to 4294967295, not '1x'"},
      {{"--scene", "--headless"}, "Option --scene needs a value (see --help)"},
      {{"--fly"}, "Unknown option '--fly' (see --help)"},
      // An empty folder used to mean ./quorvalen-data in whatever folder the game started from.
      {{"--data-dir", ""}, "Option --data-dir needs a value, not an empty one (see --help)"},
      {{"--locale", ""}, "Option --locale needs a value, not an empty one (see --help)"},
      // One rule for every number: digits only. "-0" used to pass for --frames and --monkey.
      {{"--frames", "-0"}, "--frames needs a whole number of frames, 0 or more, not '-0'"},
      {{"--monkey", "-0"}, "--monkey needs a whole number of actions, 0 or more, not '-0'"},
      {{"--frames", "+5"}, "--frames needs a whole number of frames, 0 or more, not '+5'"},
      {{"--seed", "-0"}, "--seed needs a whole number from 0 to 4294967295, not '-0'"},
      {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
      // Control characters in a value are escaped, never echoed to the terminal.
      {{"--frames", "1\x1b[2J"}, "--frames needs a whole number of frames, 0 or more, not '1\\x1B[2J'"},
      {{"--fl\ny"}, "Unknown option '--fl\\ny' (see --help)"},
      {{"--renderer", "vulkan"}, "--renderer is gpu or software, not 'vulkan'"},
      {{"--menu", "top"}, "--menu is side or dropdown, not 'top'"},
      {{"--headless", "--renderer", "gpu"}, "--renderer gpu needs a window; headless runs draw in software"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::parseOptions(c.args).error, c.error);
  EXPECT_TRUE(app::parseOptions({"--frames", "0", "--seed", "007", "--monkey", "0"}).ok());
}

// A start scene the game cannot open used to be logged once the game ran, which stayed on the
// splash and exited 0; it is refused with the other wrong values, from the build list.
TEST(AppOptions, TheStartSceneMustBeOneTheGameCanOpen) {
  const std::string unbuilt = test::unbuiltGamePlace();  // empty once every game is built
  struct Case {
    std::vector<std::string> args;
    std::string error;  // how the line starts (it goes on with the scenes of the build); empty: accepted
  };
  const std::string scenes = "(Splash, Labyrinth, ";
  std::vector<Case> cases = {
      {{"--scene", "Labyrinth"}, ""},
      {{"--scene", "1"}, ""},
      {{"--scene", "0"}, ""},
      {{"--scene", "Bogus"}, "--scene 'Bogus' is not a scene of this build " + scenes},
      {{"--scene", "labyrinth"}, "--scene 'labyrinth' is not a scene of this build " + scenes},
      {{"--scene", "9999"}, "--scene 9999: build index 9999 holds no scene in this build"},
      {{"--scene", "-1"}, "--scene '-1' is not a scene of this build " + scenes},
      {{"--scene", "Cast"}, "--scene 'Cast' is a developer scene; it opens only with --dev"},
      {{"--scene", "Cast", "--dev"}, ""},
      {{"--dev", "--scene", "LabyrinthEditor"}, ""},
      {{"--scene", "\x1b[5mBlink"}, "--scene '\\x1B[5mBlink' is not a scene of this build " + scenes},
  };
  if (!unbuilt.empty())  // a game's place while that game is not built yet
    cases.push_back({{"--scene", unbuilt}, "--scene " + unbuilt + ": build index " + unbuilt + " holds no scene in this build"});
  for (const Case& c : cases) {
    const std::string error = app::parseOptions(c.args).error;
    if (c.error.empty()) EXPECT_EQ(error, "") << c.args[1];
    else EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
  EXPECT_EQ(app::parseOptions({"--scene", "Bogus"}).error.find("Cast"), std::string::npos) << "developer scenes are not offered";
}
