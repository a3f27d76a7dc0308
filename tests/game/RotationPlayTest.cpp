// The rotation puzzle played in the real scene with a finger: turning pieces, solving a
// picture, the hand, the boards of a game and its end, and the faults mended on the way.
#include <algorithm>
#include <set>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "engine/ui/RectTransform.h"
#include "games/MatchRotation/Layout.h"
#include "tests/game/RotationFixture.h"

namespace {

using ::MatchRotation::BoardSpec;
using ::MatchRotation::Controller;

// Plays the puzzle with simulated taps and compares the controller's bookkeeping with what is
// drawn and logged. The controller's answers hold the quarter turns of each piece, 0 to 3 with 0
// for upright, and wrong holds how many are not 0. Boards, random seed and narration lengths have
// to be set before openGame, because the game is built and starts talking during that call. A tap
// runs two frames of its own, so a test that needs a finished turn runs eight more before it reads
// the rotation or taps again.
class RotationPlay : public test::Rotation {
 protected:
  // Counts the turned pieces afresh from answers, so that a test can hold the controller's running
  // wrong against it.
  int turned(const Controller& c) const {
    return static_cast<int>(std::count_if(c.answers.begin(), c.answers.end(), [](int a) { return a != 0; }));
  }
  float shownRotation(const Controller& c, int k) const { return c.divisions[static_cast<std::size_t>(k)]->transform().localRotation(); }
  /// Only these boards in the game.
  void playBoards(std::vector<BoardSpec> boards) { content.boards = std::move(boards); }
  // The level has to match exactly, while part may stand anywhere in the line.
  bool logged(eng::log::Level level, const std::string& part) const {
    for (const auto& line : eng::log::lines())
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(RotationPlay, ATapTurnsAPieceAQuarterAndFourTapsBringItBack) {
  win(kGameID);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // Four taps take piece 0 through upright once. With three pieces turned at the start, two others
  // stay turned then, so the picture isn't solved halfway and the later taps still count.
  ASSERT_GE(c->wrong, 3);
  EXPECT_EQ(c->wrong, turned(*c));
  const int start = c->answers[0];
  const int wrongAtStart = c->wrong;
  for (int tap = 1; tap <= 4; ++tap) {
    SCOPED_TRACE(tap);
    tapPiece(*c, 0);
    frames(8);  // the turn is over
    // From a start of 3 the four taps give 0, 1, 2 and 3 again.
    const int now = (start + tap) % 4;
    EXPECT_EQ(c->answers[0], now);
    EXPECT_NEAR(shownRotation(*c, 0), static_cast<float>(now) * 90.f, 1e-3) << "the piece shows its turns, counter-clockwise";
    EXPECT_EQ(c->wrong, turned(*c)) << "wrong counts the pieces not upright";
    EXPECT_EQ(count("effect:PieceTurn"), tap);
  }
  EXPECT_EQ(c->wrong, wrongAtStart);
  EXPECT_FALSE(c->solved());
}

TEST_F(RotationPlay, TheTurnGoesTheShortWayRoundFromThreeQuartersToUpright) {
  win(kGameID);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // If no piece stands at 3, find returns the end and k equals the size, which is no valid index;
  // the test has to skip before it taps.
  const auto k = static_cast<std::size_t>(std::find(c->answers.begin(), c->answers.end(), 3) - c->answers.begin());
  if (k == c->answers.size()) GTEST_SKIP() << "no piece at three quarters on this seed";
  tapPiece(*c, static_cast<int>(k));
  frames(2);
  const float mid = shownRotation(*c, static_cast<int>(k));
  // The turn runs from 270 up towards 360, so a reading in its middle lies above 270. A turn back
  // to 0 would read below it.
  EXPECT_GT(mid, 270.f) << "a quarter on, not three quarters back";
  frames(8);
  EXPECT_NEAR(shownRotation(*c, static_cast<int>(k)), 0.f, 1e-3);
}

TEST_F(RotationPlay, ASolvedPictureCheersOnceAndTapsWaitForTheNextPicture) {
  win(kGameID);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // Kept before solving, because shownPicture changes with the next picture, and both the clip's
  // name and the later comparison need the old one.
  const int first = c->shownPicture;
  solve(*c);
  frames(2);
  ASSERT_TRUE(c->solved());
  EXPECT_EQ(c->currentLevel, 1);
  EXPECT_EQ(count("stars:150"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("narration:" + c->textures[static_cast<std::size_t>(first)].clip), 1) << "the picture is named";
  EXPECT_EQ(niloPlays(*c), "ok");

  // While Nilo cheers a tap turns nothing.
  const std::vector<int> before = c->answers;
  // The count runs from the start of the test and already holds the taps of solve, so the check
  // compares it with this value, not with 0.
  const int sounds = count("effect:PieceTurn");
  tapPiece(*c, 0);
  EXPECT_EQ(c->answers, before);
  EXPECT_EQ(count("effect:PieceTurn"), sounds);

  ASSERT_TRUE(waitForTheNextPicture(*c));
  EXPECT_NEAR(c->bar->Fill(), 1.f / static_cast<float>(c->iterations), 0.02f) << "the bar is a step on";
  EXPECT_NE(c->shownPicture, first);
  EXPECT_GE(c->wrong, 3) << "every new picture starts with at least three pieces turned";
  EXPECT_EQ(c->wrong, turned(*c));
  for (std::size_t k = 0; k < c->answers.size(); ++k)
    EXPECT_NEAR(shownRotation(*c, static_cast<int>(k)), static_cast<float>(c->answers[k]) * 90.f, 1e-3);
  EXPECT_EQ(niloPlays(*c), "idle");
}

TEST_F(RotationPlay, TwoTurnsEndingAfterTheLastPieceIsUprightSolveThePictureOnce) {
  win(kGameID);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->answers.size(), 4u);
  // Two pieces a quarter short of upright, the rest upright.
  for (std::size_t k = 0; k < c->answers.size(); ++k) {
    // At 3, a single tap makes a piece upright: (3 + 1) % 4 = 0.
    c->answers[k] = k < 2 ? 3 : 0;
    c->divisions[k]->transform().setLocalRotation(static_cast<float>(c->answers[k]) * 90.f);
  }
  // The test writes answers directly, so wrong has to be set to match. A larger number would leave
  // the picture unsolved after both taps.
  c->wrong = 2;
  // Two quick taps: both turns are still under way when the second makes the picture upright.
  tapPiece(*c, 0);
  // This press comes two frames after the first one, well inside the eight frames allowed for a
  // turn. Both turns therefore end with wrong already at 0, and each could take the picture for
  // newly solved.
  tapPiece(*c, 1);
  frames(10);
  EXPECT_EQ(c->currentLevel, 1) << "one picture solved, not two";
  EXPECT_EQ(count("stars:150"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
}

TEST_F(RotationPlay, OnABoardOfTwoEachQuarterOfTheBoardIsItsOwnPiece) {
  win(kGameID);
  playBoards({{2, 2}});
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->divisions.size(), 4u);
  // Pieces half a board wide have their middles a quarter of the board away from its centre.
  const float q = ::MatchRotation::kBoardSize / 4;
  const eng::Vec2 quarters[4] = {{-q, q}, {q, q}, {-q, -q}, {q, -q}};  // piece k = col + row × 2, row 0 at the top
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const eng::Vec2 at = ::MatchRotation::kBoardAt + quarters[k];
    EXPECT_LT(eng::Vec2::distance(pieceAt(*c, k), at), 1e-3f);
    // The taps may happen to solve the picture before the last piece. A solved board ignores taps,
    // so the check below would then fail for no fault.
    if (c->solved()) break;
    const std::vector<int> before = c->answers;
    tap(at);
    // The tapped piece goes one quarter on, 3 wrapping to 0, and the other three keep their value.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(c->answers[static_cast<std::size_t>(j)], j == k ? (before[static_cast<std::size_t>(j)] + 1) % 4 : before[static_cast<std::size_t>(j)]);
    frames(8);
  }
}

TEST_F(RotationPlay, ABoardOfFewerThanThreePiecesStartsWithEveryPieceTurnedAndPlays) {
  win(kGameID);
  playBoards({{2, 1}});
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->divisions.size(), 2u);
  // The usual minimum of three turned pieces can't be met with two, so the start is capped at the
  // number of pieces.
  EXPECT_EQ(c->wrong, 2);
  EXPECT_NE(c->answers[0], 0);
  EXPECT_NE(c->answers[1], 0);
  solve(*c);
  // The game has a single board, so solving it leads straight to the end.
  EXPECT_TRUE(framesUntil([c] { return c->gameFinished; }, 60 * 5));
}

TEST_F(RotationPlay, OnAFirstVisitNiloSaysWhatToDoAndTheHandPointsAtATurnedPieceUntilItIsSolved) {
  // This length matches the 60 * 3 frames run further down, after which Nilo is expected to be
  // idle.
  narrationLengths["Rotation_Instruction"] = 3;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(count("narration:Rotation_Instruction"), 1);
  EXPECT_EQ(niloPlays(*c), "talk");
  ASSERT_TRUE(c->hand);
  // Gives the number of pieces when none is turned, so it may be used as an index only while the
  // picture is unsolved.
  auto firstTurned = [c] { return static_cast<int>(std::find_if(c->answers.begin(), c->answers.end(), [](int a) { return a != 0; }) - c->answers.begin()); };
  const int k = firstTurned();
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), pieceAt(*c, k)), 1e-3f);
  // Once that piece is upright the hand shows the next turned one.
  while (c->answers[static_cast<std::size_t>(k)] != 0) {
    tapPiece(*c, k);
    frames(8);
  }
  if (!c->solved()) {
    EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), pieceAt(*c, firstTurned())), 1e-3f);
  }
  frames(60 * 3);
  EXPECT_EQ(niloPlays(*c), "idle") << "Nilo breathes once he has said it";
  solve(*c);
  frames(2);
  EXPECT_FALSE(c->hand) << "the hand is gone once the first picture is upright";
}

TEST_F(RotationPlay, AGameFollowsItsBoardsShowsNoPictureTwiceAndEndsWithThePopUpAndTheFlag) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->iterations, static_cast<int>(content.boards.size()));
  std::set<int> shown;
  for (int level = 0; level < c->iterations; ++level) {
    SCOPED_TRACE(level);
    // The previous round leaves its solved picture on the board. Without this wait the checks
    // below would read the old board again.
    if (level > 0) {
      ASSERT_TRUE(waitForTheNextPicture(*c));
    }
    EXPECT_EQ(c->cols, content.boards[static_cast<std::size_t>(level)].cols);
    EXPECT_EQ(static_cast<int>(c->divisions.size()), c->cols * c->rows);
    shown.insert(c->shownPicture);
    solve(*c);
  }
  // The set drops duplicates, so a repeated picture would leave it smaller than the number of
  // levels.
  EXPECT_EQ(static_cast<int>(shown.size()), c->iterations);
  ASSERT_TRUE(framesUntil([c] { return c->gameFinished; }, 60 * 5));
  EXPECT_TRUE(logged(eng::log::Level::Info, "END"));
  EXPECT_TRUE(c->endPopUp->activeSelf());
  // The flag of this game sits at twice its id, here 2 * 18 = 36.
  EXPECT_TRUE((*profile.puzzleLock)[2 * kGameID]);
  EXPECT_EQ(count("stars:150"), c->iterations);
  EXPECT_EQ(count("stars:300"), 1) << "the end's burst";

  // Replay from the pop-up: the scene starts afresh, at once (it has been won now).
  frames(30);
  eng::Object* replay = c->endPopUp->find("Panel/Replay");
  ASSERT_NE(replay, nullptr);
  const eng::Vec2 button = eng::RectTransform::of(*replay).screenRect().center();
  engine->input().press(button);
  frames(1);
  engine->input().release(button);
  // The reference turns false when the old controller is destroyed. Waiting for that and for a new
  // controller keeps the old scene from being taken for the replayed one.
  const eng::Ref<Controller> played = *c;
  ASSERT_TRUE(framesUntil([&] { return !played && controller(); }, 30));
  frames(2);
  c = controller();
  EXPECT_FALSE(c->transitionMode);
  EXPECT_EQ(c->currentLevel, 0);
  EXPECT_GE(c->wrong, 3);
  EXPECT_EQ(c->cols * c->rows, 4) << "the first board again";
}

TEST_F(RotationPlay, TwoPlaysWithDifferentSeedsShowDifferentPicturesTurnedDifferently) {
  win(kGameID);
  engine->random().setSeed(7);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // These are copies, since the second load replaces the controller they come from.
  const std::vector<int> order = c->indexs, turns = c->answers;
  engine->random().setSeed(1234);
  ManagerScenes::LoadScene(kGameID);
  frames(3);
  c = controller();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c->indexs, order);
  EXPECT_NE(c->answers, turns);
}

TEST_F(RotationPlay, ContentWithoutAPictureOrABoardRefusesTheSceneInOneLine) {
  startGame();
  for (bool noPictures : {true, false}) {
    SCOPED_TRACE(noPictures ? "no pictures" : "no boards");
    // Without clearing, the error line of the first round would satisfy the check in the second.
    eng::log::clear();
    // Loads the full content again, so that just one of the two lists is empty in each round.
    content = ::MatchRotation::loadContent();
    if (noPictures)
      content.pictures.clear();
    else
      content.boards.clear();
    ManagerScenes::LoadScene(kGameID);
    frames(3);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_TRUE(logged(eng::log::Level::Error, "Rotation: the scene is refused"));
  }
}

}  // namespace
