// The story of chapter 0 as the command line plays it (--headless --autoplay, the real build
// list): from the lobby through the maze into the fire station and on, both wins saved.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Launcher.h"
#include "app/Options.h"
#include "core/ProfileFile.h"
#include "engine/core/Log.h"
#include "tests/game/TempFolder.h"

namespace {

TEST(FireStationStory, TheStoryPlaysTheMazeThenTheFireStationAndGoesOn) {
  test::TempFolder data;
  app::ParseResult p = app::parseOptions({"--headless", "--autoplay", "--seed", "5", "--data-dir", data.path().string()});
  ASSERT_TRUE(p.ok()) << p.error;
  eng::log::clear();
  EXPECT_EQ(app::launch(p.options), 0);
  for (const auto& line : eng::log::lines()) EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
  const core::profile::Decoded saved = core::profile::readFile(core::profile::pathIn(data.path()));
  ASSERT_TRUE(saved.user) << saved.error;
  auto won = [&](const std::string& scene) {
    const auto& scores = *saved.user->Scores;
    return std::any_of(scores.begin(), scores.end(), [&](const auto& s) { return s && s->level == scene && s->counter >= 1; });
  };
  EXPECT_TRUE(won("Labyrinth"));
  EXPECT_TRUE(won("FireStation"));
  EXPECT_TRUE((*saved.user->puzzleLock)[0]);
  EXPECT_TRUE((*saved.user->puzzleLock)[2]);
}

}  // namespace
