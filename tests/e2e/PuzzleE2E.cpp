// The jigsaw gallery end to end: reached from the title screen in two taps, and played whole by
// its bot at every difficulty, as --scene Puzzle --autoplay runs it, writing nothing to the profile.
#include "games/BotRun.h"
#include "games/Puzzle/Bot.h"
#include "tests/game/PuzzleFixture.h"

namespace {

class PuzzleE2E : public test::Gallery {};

TEST_F(PuzzleE2E, FromTheTitleScreenTheGalleryIsTwoTapsAway) {
  profile.FirstTime = false;
  (*profile.puzzleLock)[0] = true;
  startAt("Lobby");
  tap("Canvas/Play");
  ASSERT_TRUE(waitScene("Menu"));
  frames(40);  // the buttons are floating and the fade has cleared
  tap("LoadPuzzle");
  ASSERT_TRUE(waitScene("Puzzle", 120));
  frames(2);
  EXPECT_EQ(GameTransition::characters, Characters::Extra);
  EXPECT_EQ(controller()->imageMenuImages[0]->sprite, controller()->items[0].puzzleImage) << "the opened picture shows";
}

TEST_F(PuzzleE2E, TheBotBuildsAnOpenPictureAtEveryDifficultyAndNothingIsSaved) {
  engine->settings().autoplay = true;
  open({9});
  const auto flags = *profile.puzzleLock;
  auto* bot = find("Bot") ? find("Bot")->get<Puzzle::Bot>() : nullptr;
  ASSERT_NE(bot, nullptr);
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 60 * 120));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(bot->boardsDone, 3);
  EXPECT_EQ(bot->piecesPlaced, 4 + 9 + 16);
  EXPECT_EQ(bot->wrongDrops, 0);
  EXPECT_EQ(count("effect:Crowd"), 3) << "each finished picture is cheered";
  EXPECT_EQ(count("effect:ScorePoints"), 29);
  EXPECT_TRUE(shown("Gallery"));
  EXPECT_EQ(saves, 0) << "the gallery writes nothing to the profile";
  EXPECT_EQ(*profile.puzzleLock, flags);
  EXPECT_TRUE(wins.empty());
}

TEST_F(PuzzleE2E, AFreshProfilesBotRunPutsTheFirstPictureTogetherWithoutOpeningItInTheProfile) {
  engine->settings().autoplay = true;
  const auto flags = *profile.puzzleLock;
  open();
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 60 * 600));
  EXPECT_TRUE(*run.result());
  EXPECT_TRUE(eng::log::contains("no picture is open in this profile; the first one is shown for this run only"));
  EXPECT_EQ(count("effect:Crowd"), 3) << "the first picture put together at each size";
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(*profile.puzzleLock, flags) << "the profile still has no picture open";
}

}  // namespace
