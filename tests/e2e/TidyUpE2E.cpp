// The tidy-up game played whole by its bot, as --scene "TidyUp&Clean" --autoplay runs it, at two
// seeds (one with a toy let go on the floor first); the same run from the command line, whose
// win record and save carry the "&" of the scene's name; and the story of "Day of maintenance"
// played by the autoplay to its closing scene and back to the chapter menu.
#include <algorithm>

#include "app/Launcher.h"
#include "app/Options.h"
#include "core/ProfileFile.h"
#include "games/Autoplay.h"
#include "games/BotRun.h"
#include "games/Bots.h"
#include "games/TidyUp/Bot.h"
#include "tests/game/NavigationFixture.h"
#include "tests/game/TempFolder.h"
#include "tests/game/TidyUpFixture.h"

namespace {

struct Seed {
  unsigned seed;
  int misses;
};

class TidyUpBot : public test::TidyUp, public ::testing::WithParamInterface<Seed> {
 protected:
  TidyUpBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "TidyUp&Clean";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam().seed);
  }
};

TEST_P(TidyUpBot, PutsEveryToyAwaySweepsTheFloorAndGoesBackToTheChapterMenu) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::TidyUp::Bot* bot = engine->scenes().active()->find("Bot")->get<::TidyUp::Bot>();
  ASSERT_NE(bot, nullptr);
  bot->missesLeft = GetParam().misses;

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 180));
  EXPECT_EQ(bot->toysPutAway, static_cast<int>(c->toys.size()));
  EXPECT_EQ(count("starsAt:40"), static_cast<int>(c->toys.size())) << "one burst a toy";
  EXPECT_EQ(count("effect:DuckError"), 0) << "a toy let go on the floor is no mistake";
  EXPECT_LT(dust(), c->minPartWin);
  EXPECT_EQ(count("narration:TidyUp&Clean_End"), 1);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[28]) << "the first jigsaw flag of gameID 14";
  EXPECT_FALSE((*profile.puzzleLock)[29]);
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"TidyUp&Clean:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Menu") << "the chapter's closing scene leads back to the chapter menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TidyUpBot, ::testing::Values(Seed{7, 0}, Seed{1234, 1}), [](const ::testing::TestParamInfo<Seed>& info) {
  return "Seed" + std::to_string(info.param.seed) + (info.param.misses ? "WithAToyLetGo" : "");
});

TEST(TidyUpCommand, TheClosingSceneAloneIsWonAndSavedUnderItsName) {
  test::TempFolder data;
  app::ParseResult p =
      app::parseOptions({"--headless", "--scene", "TidyUp&Clean", "--autoplay", "--seed", "8", "--data-dir", data.path().string()});
  ASSERT_TRUE(p.ok()) << p.error;
  eng::log::clear();
  EXPECT_EQ(app::launch(p.options), 0);
  for (const auto& line : eng::log::lines()) EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
  EXPECT_TRUE(eng::log::contains("the room is tidy, the game is won and the chapter's menu is loading"));
  const core::profile::Decoded saved = core::profile::readFile(core::profile::pathIn(data.path()));
  ASSERT_TRUE(saved.user) << saved.error;
  const auto& scores = *saved.user->Scores;
  EXPECT_TRUE(std::any_of(scores.begin(), scores.end(), [](const auto& s) { return s && s->level == "TidyUp&Clean" && s->counter >= 1; }));
  EXPECT_TRUE((*saved.user->puzzleLock)[28]);
}

// Chapter 2 from its first scene: the games of the chapter this build holds play for real, the
// others are stood in for by a small tap game; the tidy-up game closes the chapter.
class ChapterTwoStory : public test::Navigation {
 protected:
  ChapterTwoStory() {
    game::registerBots();
    std::set<int> missing;
    for (int g = 2 * kScenesPerChapter; g < 3 * kScenesPerChapter; ++g)
      if (!buildList().at(g + 1) || !buildList().at(g + 1)->build) missing.insert(g);
    buildGames(missing);
    standIns = missing;
    engine->service<game::Autoplay>().chapter = 2;
  }
  std::set<int> standIns;
};

TEST_F(ChapterTwoStory, PlaysToTheTidyUpAndBackToTheChapterMenu) {
  ASSERT_FALSE(standIns.count(14)) << "the tidy-up game is built";
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  std::vector<std::string> scenes;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (scenes.empty() || scenes.back() != activeName()) scenes.push_back(activeName());
        return autoplay.finished();
      },
      60 * 60 * 15));
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_TRUE(eng::log::contains("the chapter's closing scene is over and the story is back"));
  std::vector<std::string> chapter;
  const auto first = kGameSceneNames.begin() + 2 * kScenesPerChapter, last = kGameSceneNames.begin() + 3 * kScenesPerChapter;
  for (const std::string& s : scenes)
    if (std::find(first, last, s) != last) chapter.push_back(s);
  EXPECT_EQ(chapter, (std::vector<std::string>{"PaintShopping", "ColorCreator", "Areas", "Build", "TidyUp&Clean"}));
  EXPECT_EQ(wins.back(), "TidyUp&Clean:1");
  for (int g = 2 * kScenesPerChapter; g < 3 * kScenesPerChapter; ++g) EXPECT_TRUE((*profile.puzzleLock)[static_cast<std::size_t>(2 * g)]) << g;
  EXPECT_EQ(count("narration:TidyUp&Clean_End"), 1) << "the tidy-up game's own end line";
  EXPECT_EQ(activeName(), "Menu");
}

}  // namespace
