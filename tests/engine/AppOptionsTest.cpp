#include <gtest/gtest.h>

#include "app/Options.h"

TEST(AppOptions, ReadsEveryOption) {
  auto r = app::parseOptions({"--headless", "--frames", "120", "--scene", "Labyrinth", "--seed", "9", "--data-dir", "/tmp/d"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.scene, "Labyrinth");
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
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
  };
  for (const Case& c : cases) EXPECT_EQ(app::parseOptions(c.args).error, c.error);
}
