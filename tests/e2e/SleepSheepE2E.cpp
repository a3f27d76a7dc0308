// The sleepy sheep played whole by its bot, as --scene SleepSheep --autoplay runs it, at two
// seeds (one with a sheep let go into the fence, so the retry is pressed too), over the whole
// lullaby; the same run from the command line; and the story of chapter 1 played by the
// autoplay to its closing scene and back to the chapter menu.
#include <algorithm>

#include "app/Launcher.h"
#include "app/Options.h"
#include "core/ProfileFile.h"
#include "games/Autoplay.h"
#include "games/BotRun.h"
#include "games/SleepSheep/Bot.h"
#include "tests/game/NavigationFixture.h"
#include "tests/game/SleepSheepFixture.h"
#include "tests/game/TempFolder.h"

namespace {

struct Seed {
  unsigned seed;
  int misses;
};

class SleepSheepBot : public test::SleepSheep, public ::testing::WithParamInterface<Seed> {
 protected:
  SleepSheepBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "SleepSheep";  // the run of one scene: its own bot plays it
    engine->random().setSeed(GetParam().seed);
    seams::sound().Length = seams::SoundSeam{}.Length;  // the lullaby's real length
  }
};

TEST_P(SleepSheepBot, JumpsEverySheepUntilSuviIsAsleepAndGoesBackToTheChapterMenu) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ::SleepSheep::Bot* bot = engine->scenes().active()->find("Bot")->get<::SleepSheep::Bot>();
  ASSERT_NE(bot, nullptr);
  bot->missesLeft = GetParam().misses;

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 200));
  EXPECT_GT(c->nanaTime, 40.f) << "the lullaby is long enough for a bedtime";
  EXPECT_LT(c->nanaTime, 60.f);
  EXPECT_EQ(bot->retries, GetParam().misses);
  EXPECT_EQ(count("effect:SheepBaa"), GetParam().misses);
  EXPECT_GE(sheep().cleared, 6) << "a whole lullaby of sheep";
  EXPECT_EQ(count("effect:Hush"), 1);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[18]) << "the first jigsaw flag of gameID 9";
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, std::vector<std::string>{"SleepSheep:1"});
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Menu") << "the chapter's closing scene leads back to the chapter menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SleepSheepBot, ::testing::Values(Seed{5, 0}, Seed{6, 1}), [](const ::testing::TestParamInfo<Seed>& info) {
  return "Seed" + std::to_string(info.param.seed) + (info.param.misses ? "WithABump" : "");
});

TEST(SleepSheepCommand, TheClosingSceneAloneIsWonAndSaved) {
  test::TempFolder data;
  app::ParseResult p = app::parseOptions({"--headless", "--scene", "SleepSheep", "--autoplay", "--seed", "8", "--data-dir", data.path().string()});
  ASSERT_TRUE(p.ok()) << p.error;
  eng::log::clear();
  EXPECT_EQ(app::launch(p.options), 0);
  for (const auto& line : eng::log::lines()) EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
  EXPECT_TRUE(eng::log::contains("Suvi is asleep, the game is won and the chapter's menu is loading"));
  const core::profile::Decoded saved = core::profile::readFile(core::profile::pathIn(data.path()));
  ASSERT_TRUE(saved.user) << saved.error;
  const auto& scores = *saved.user->Scores;
  EXPECT_TRUE(std::any_of(scores.begin(), scores.end(), [](const auto& s) { return s && s->level == "SleepSheep" && s->counter >= 1; }));
  EXPECT_TRUE((*saved.user->puzzleLock)[18]);
}

// Chapter 1 from its first scene: the games of the chapter this build holds play for real, the
// others are stood in for by a small tap game; the sleepy sheep closes the chapter.
class ChapterOneStory : public test::Navigation {
 protected:
  ChapterOneStory() {
    game::registerBots();
    std::set<int> missing;
    for (int g = kScenesPerChapter; g < 2 * kScenesPerChapter; ++g)
      if (!buildList().at(g + 1) || !buildList().at(g + 1)->build) missing.insert(g);
    buildGames(missing);
    standIns = missing;
    engine->service<game::Autoplay>().chapter = 1;
  }
  std::set<int> standIns;
};

TEST_F(ChapterOneStory, PlaysToTheSleepySheepAndBackToTheChapterMenu) {
  ASSERT_FALSE(standIns.count(9)) << "the sleepy sheep is built";
  startGame();
  auto& autoplay = engine->service<game::Autoplay>();
  std::vector<std::string> scenes;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (scenes.empty() || scenes.back() != activeName()) scenes.push_back(activeName());
        return autoplay.finished();
      },
      60 * 60 * 12));
  EXPECT_EQ(autoplay.result(), std::optional<int>(0));
  EXPECT_TRUE(eng::log::contains("the chapter's closing scene is over and the story is back"));

  std::vector<std::string> chapter;
  for (const std::string& s : scenes)
    if (std::find(kGameSceneNames.begin() + kScenesPerChapter, kGameSceneNames.begin() + 2 * kScenesPerChapter, s) !=
        kGameSceneNames.begin() + 2 * kScenesPerChapter)
      chapter.push_back(s);
  EXPECT_EQ(chapter, (std::vector<std::string>{"Tracing", "Crosswords", "Directions", "Racing", "SleepSheep"}));
  EXPECT_EQ(wins, (std::vector<std::string>{"Tracing:1", "Crosswords:1", "Directions:1", "Racing:1", "SleepSheep:1"}));
  for (int g = kScenesPerChapter; g < 2 * kScenesPerChapter; ++g) EXPECT_TRUE((*profile.puzzleLock)[static_cast<std::size_t>(2 * g)]) << g;
  EXPECT_EQ(count("narration:SleepSheep_End"), 1) << "the sheep's own end line";
  EXPECT_EQ(count("narration:SleepSheep_Transition"), 1);

  // Back in the chapter menu; the chapter's story is complete, so its button opens the sub-menu.
  ASSERT_TRUE(waitScene("Menu"));
  EXPECT_EQ(root().CheckHistory(1), 5);
  frames(60);
  tap("Chapter1");
  EXPECT_TRUE(waitScene("SubMenu"));
}

}  // namespace
