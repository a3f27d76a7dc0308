// The jigsaw gallery played as a child would: which pictures are open, the difficulty pop-up,
// the boards, pulling pieces from the list and dropping them, the hint, and the ways out.
#include "engine/input/Monkey.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "games/Puzzle/GalleryPictures.h"
#include "games/Puzzle/PuzzleScene.h"
#include "tests/game/PuzzleFixture.h"

namespace {

// Plays the puzzle scene through simulated taps, carries and frames, then checks the state of the
// controller and board, which named objects are shown, and the sounds recorded in callLog. A
// typical test calls open with the pictures the profile has unlocked, then play with a picture and
// a difficulty to get a board. The helpers index their lists directly, so the controller or board
// has to exist before they are called. Counts cover everything since the last callLog.clear, so a
// test that does not clear also counts the sounds of its own earlier choices.
class PuzzleGallery : public test::Gallery {
 protected:
  const std::string& slotSprite(int i) { return controller()->imageMenuImages[static_cast<std::size_t>(i)]->sprite; }
  bool popUpShown() { return shown("PopUp"); }
  bool dragging() { return controller()->isDragging; }
  // The id is the piece's own, so the same number finds the entry in the list and the piece on the
  // board.
  float entryAlpha(int id) {
    return board()->menuItems[static_cast<std::size_t>(id)]->find("Picture")->get<eng::Image>()->color.a;
  }
  bool pieceShown(int id) { return board()->pieces[static_cast<std::size_t>(id)]->object().activeSelf(); }
};

TEST_F(PuzzleGallery, ANewProfileShowsEveryPictureLockedAndNoTapOpensThePopUp) {
  open();
  ASSERT_NE(controller(), nullptr);
  // This has to stop the test when it fails, because the loop below indexes forty entries.
  ASSERT_EQ(controller()->imageMenuImages.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(slotSprite(i), "gallery/locked") << "picture " << i;
  // The samples include both ends of the list and 14, the picture that the first win of game 7
  // opens in the next test.
  for (int i : {0, 1, 14, 39}) {
    tapPicture(i);
    frames(2);
    EXPECT_FALSE(popUpShown()) << "picture " << i;
  }
  // One narration in total, so four refused taps do not make it repeat.
  EXPECT_EQ(count("narration:Puzzle_NoPictures"), 1) << "a child with nothing open is told how to open pictures";
  EXPECT_EQ(count("narration:Puzzle_Instruction"), 0);
  EXPECT_TRUE(shown("Desplegable/Back")) << "the side menu's way back to the chapter menu";
}

TEST_F(PuzzleGallery, TheFirstWinOfGameSevenOpensPictureFourteenOnly) {
  startGame();
  // Each game owns two neighbouring pictures: game 7 has 2 * 7 = 14 and 15. The first win opens 14
  // and leaves 15 locked, which makes 15 the closest wrong answer to check.
  ASSERT_TRUE(root().UnlockPuzzle(7));
  engine->scenes().load("Puzzle");
  ASSERT_TRUE(waitScene("Puzzle"));
  frames(2);
  EXPECT_EQ(slotSprite(14), Puzzle::pictureSprite(14));
  EXPECT_EQ(slotSprite(15), "gallery/locked");
  EXPECT_EQ(count("narration:Puzzle_Instruction"), 1);
  tapPicture(15);
  frames(2);
  EXPECT_FALSE(popUpShown());
  tapPicture(14);
  frames(2);
  EXPECT_TRUE(popUpShown());
  EXPECT_EQ(controller()->puzzleImage, Puzzle::pictureSprite(14));
  EXPECT_EQ(controller()->popUpPicture->sprite, Puzzle::pictureSprite(14)) << "the pop-up shows the chosen picture";
  EXPECT_EQ(count("effect:PuzzleSelect"), 1);
  tap("PopUp/Panel/Close");
  EXPECT_FALSE(popUpShown());
  // The log is not cleared in between, so the total of two is one sound for the choice and one for
  // closing.
  EXPECT_EQ(count("effect:PuzzleSelect"), 2);
}

// A gallery with fewer pictures than the profile has flags (or a picture missing from the build)
// used to read past its list.
TEST_F(PuzzleGallery, PicturesMissingOrBeyondTheListStayClosedAndAreLogged) {
  std::vector<std::string> ten;
  // The list has a gap at 3 and ends at 9. The flags 3, 5 and 30 opened below therefore meet the
  // gap, a good picture and an index past the end.
  for (int i = 0; i < 10; ++i) ten.push_back(i == 3 ? std::string() : Puzzle::pictureSprite(i));
  // The builder has to be replaced before open loads the scene. It holds its own copy of the list,
  // since it runs later, when the scene is loaded.
  buildList().set(*buildList().indexOf("Puzzle"), "Puzzle", [ten](eng::Scene&) { Puzzle::buildGallery(ten); });
  open({3, 5, 30});
  ASSERT_EQ(controller()->imageMenuImages.size(), 10u);
  EXPECT_EQ(slotSprite(3), "gallery/locked") << "missing from the build";
  EXPECT_EQ(slotSprite(5), Puzzle::pictureSprite(5));
  EXPECT_TRUE(eng::log::contains("picture 30 is open in the profile but the gallery has only 10 pictures"));
  tapPicture(3);
  frames(2);
  EXPECT_FALSE(popUpShown());
}

TEST_F(PuzzleGallery, EachDifficultyMakesItsBoardOverTheHiddenGallery) {
  open({0});
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty));
    play(0, difficulty);
    ASSERT_NE(board(), nullptr);
    // A board has difficulty + 2 pieces to a side: 4, 9 and 16 pieces for difficulties 0, 1 and 2.
    const std::size_t n = static_cast<std::size_t>((difficulty + 2) * (difficulty + 2));
    EXPECT_EQ(board()->pieces.size(), n);
    EXPECT_EQ(board()->slots.size(), n);
    EXPECT_EQ(board()->remainingPieces, static_cast<int>(n));
    EXPECT_FALSE(shown("Gallery"));
    EXPECT_FALSE(popUpShown());
    EXPECT_FALSE(shown("Desplegable/Back")) << "the board's own button goes back";
    for (std::size_t id = 0; id < n; ++id) EXPECT_FALSE(pieceShown(static_cast<int>(id))) << "the board starts empty";
    tap(board()->object().name() + "/ListCanvas/GalleryButton");
    // All three conditions must hold in the same frame, within 30 frames. The next pass then
    // starts from the gallery again, as play needs.
    ASSERT_TRUE(framesUntil([&] { return controller() && !board() && shown("Gallery"); }, 30)) << "the gallery afresh";
    frames(2);
  }
}

TEST_F(PuzzleGallery, EveryPieceInItsPlaceIsCheeredThenTheGalleryComesBack) {
  open({2});
  const auto flags = *profile.puzzleLock;
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty));
    callLog.clear();
    play(2, difficulty);
    // Read before the first piece is placed, because the number falls as pieces go in. The reward
    // count below covers this first piece as well as those placeAll puts down.
    const int n = board()->remainingPieces;
    const int first = topEntry();
    place(first);
    EXPECT_TRUE(pieceShown(first));
    EXPECT_EQ(board()->ps->particleCount(), 42) << "a burst of sparkles where the piece went";
    EXPECT_NEAR(board()->ps->transform().position().x, board()->pieces[static_cast<std::size_t>(first)]->object().transform().position().x, 1e-3f);
    placeAll();
    EXPECT_EQ(count("effect:ScorePoints"), n) << "each piece put in its place is rewarded";
    EXPECT_EQ(count("effect:DuckError"), 0);
    EXPECT_EQ(count("effect:Crowd"), 1);
    EXPECT_TRUE(shown("Confetti"));
    EXPECT_TRUE(board()->imageHolder->object().activeSelf()) << "the whole picture, without seams";
    // The two waits bracket the finish time: the first ends 0.2 seconds before it with the board
    // still there, the second 0.2 seconds after it with the board gone.
    seconds(controller()->finishScreenTime - 0.2);
    EXPECT_NE(board(), nullptr) << "the finished picture stays a while";
    seconds(0.4);
    EXPECT_EQ(board(), nullptr);
    EXPECT_FALSE(shown("Confetti"));
    EXPECT_TRUE(shown("Gallery"));
    frames(20);
    EXPECT_TRUE(shown("Desplegable/Back"));
  }
  // Checked after the loop, so it covers all three finished boards.
  EXPECT_EQ(saves, 0) << "a finished picture writes nothing to the profile";
  EXPECT_EQ(*profile.puzzleLock, flags);
}

TEST_F(PuzzleGallery, AMostlyVerticalSwipeScrollsTheListAndAnEvenOnePullsThePieceOut) {
  open({0});
  play(0, 2);
  const int id = topEntry();
  const eng::Vec2 from = entryPoint(id);
  const float top = board()->content->anchoredPosition().y;
  engine->input().press(from);
  frames(1);
  // Five times as far up as sideways, so the gesture is judged a scroll. The frames that follow
  // give the judgement time to fall.
  engine->input().move(from + eng::Vec2{12, 60});
  frames(4);
  EXPECT_FALSE(dragging());
  EXPECT_GT(board()->content->anchoredPosition().y, top) << "the list scrolled";
  engine->input().release(from + eng::Vec2{12, 60});
  frames(2);

  // The list has just scrolled, so both the top entry and its place on screen are looked up again.
  const eng::Vec2 again = entryPoint(topEntry());
  engine->input().press(again);
  frames(1);
  engine->input().move(again + eng::Vec2{-30, 30});
  frames(4);
  EXPECT_TRUE(dragging()) << "as far sideways as up picks the piece up";
  engine->input().release(again + eng::Vec2{-30, 30});
  frames(2);
}

// A quick tap on a piece used to pull it out four frames later, after the finger had gone, and
// the piece then hung in the air until the next touch.
TEST_F(PuzzleGallery, ATapReleasedBeforeTheGestureIsJudgedPullsNothingOut) {
  open({0});
  play(0, 1);
  const int id = topEntry();
  engine->input().press(entryPoint(id));
  // Two frames are too few for the gesture to be judged. The eight after the release leave time
  // for a late pull-out to show itself.
  frames(2);
  engine->input().release(entryPoint(id));
  frames(8);
  EXPECT_FALSE(dragging());
  EXPECT_FLOAT_EQ(entryAlpha(id), 1) << "the piece stays in the list";
  EXPECT_EQ(count("effect:PuzzleSelect"), 2) << "no pick-up sound after the two choices";
}

TEST_F(PuzzleGallery, APieceDroppedOffTheBoardOrOnAnotherSlotGoesBackToTheList) {
  open({0});
  play(0, 1);
  const int id = topEntry();
  // Always a different slot of the nine, since adding 4 modulo 9 never gives the same id back: id
  // 7 gives 2.
  const int other = (id + 4) % 9;
  struct Drop {
    const char* where;
    eng::Vec2 to;
  };
  // Both targets are worked out before the first drop, while the entry's place is asked for again
  // on each pass.
  for (const Drop d : {Drop{"another slot", slotPoint(other)}, Drop{"the wall", {40, 300}}}) {
    SCOPED_TRACE(d.where);
    callLog.clear();
    carry(entryPoint(id), d.to);
    frames(1);
    EXPECT_FALSE(dragging());
    EXPECT_EQ(count("effect:DuckError"), 1);
    EXPECT_EQ(count("effect:ScorePoints"), 0);
    EXPECT_FALSE(pieceShown(id));
    EXPECT_EQ(board()->remainingPieces, 9);
    EXPECT_FLOAT_EQ(entryAlpha(id), 1) << "back in the list where it was";
  }
}

// The slot under the finger is learnt only when the finger enters it. The slot a wrong drop
// ended over used to be kept, so the piece of that slot, lifted next and let go over the list,
// counted as put in its place.
TEST_F(PuzzleGallery, TheSlotOfTheLastDropDoesNotCountForTheNextPiece) {
  open({0});
  play(0, 1);
  const int first = topEntry();
  // The lowest id that is not the first piece's: 0, or 1 when the first piece is 0.
  const int second = [&] {
    for (int i = 0; i < 9; ++i)
      if (i != first) return i;
    return -1;
  }();
  carry(entryPoint(first), slotPoint(second));  // wrong: the other piece's slot
  frames(2);
  ASSERT_EQ(count("effect:DuckError"), 1);
  // Cleared once the wrong drop has been confirmed, so the single error expected at the end
  // belongs to the second piece alone.
  callLog.clear();
  // the second piece is pulled out and let go in the list, never crossing a slot
  board()->scroll->setNormalizedPosition({0, 1});
  int target = -1;
  // Looks first and scrolls after. Steps of 0.15 down from 1 pass 0 after seven, so nine passes
  // cover the whole list, and the bound ends the loop if the entry never comes into view.
  for (int guard = 0; guard < 9 && target < 0; ++guard) {
    const eng::Rect view = board()->scroll->object().get<eng::RectTransform>()->screenRect();
    if (view.contains(entryPoint(second))) target = second;
    else board()->scroll->setNormalizedPosition({0, board()->scroll->normalizedPosition().y - 0.15f});
    frames(1);
  }
  ASSERT_EQ(target, second) << "the second piece is in view";
  const eng::Vec2 from = entryPoint(second);
  // A purely sideways pull lifts the piece, and 20 units is short enough to let it go over the
  // list.
  carry(from, from + eng::Vec2{-20, 0}, 6, 2);
  frames(1);
  EXPECT_EQ(count("effect:ScorePoints"), 0);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_FALSE(pieceShown(second));
  EXPECT_EQ(board()->remainingPieces, 9);
}

TEST_F(PuzzleGallery, TheHintShowsTheFaintPictureAndHidesItAgain) {
  open({0});
  play(0, 0);
  const std::string button = board()->object().name() + "/ListCanvas/HintButton";
  EXPECT_FLOAT_EQ(board()->hintImage->color.a, 0);
  // Three taps show a real toggle: on, off, and on again from the hidden state.
  for (float alpha : {0.25f, 0.f, 0.25f}) {
    tap(button);
    EXPECT_FLOAT_EQ(board()->hintImage->color.a, alpha);
  }
  EXPECT_EQ(count("effect:ClickButton"), 3);
}

TEST_F(PuzzleGallery, TheBackKeyDoesNothingAndTheSideMenusBackLeavesForTheChapterMenu) {
  for (int g : {0, 1, 2, 3, 4}) win(g);  // chapter 0's story is complete
  SubMenuCreator::index = 0;
  // Set before the gallery opens, so that the test proves this leftover flag does not change where
  // back leads.
  Level::gameMode = true;  // as the last game of a story leaves it
  open({0});
  engine->input().tapKey(eng::Key::Escape);
  frames(60);
  EXPECT_EQ(activeName(), "Puzzle");
  // The active name alone would miss a scene change that is queued but not yet carried out.
  EXPECT_FALSE(engine->scenes().pending());
  tap("Desplegable/Back");
  ASSERT_TRUE(waitScene("Menu", 120)) << "the gallery is no game: back leads to the chapter menu";
}

// A careless child on boards with pictures open: random presses, drags and taps, on every board
// the gallery offers, without an error line.
TEST_F(PuzzleGallery, RandomPlayOnOpenBoardsLogsNoError) {
  open({0, 1, 6});
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty));
    // The passes before this one end in the gallery, and play needs the gallery to choose from.
    if (!board()) play(1, difficulty);
    auto& monkey = engine->service<eng::Monkey>();
    // The second argument is 40, 41 or 42, different for each board but the same on every run.
    monkey.start(150, 40u + static_cast<unsigned>(difficulty));
    ASSERT_TRUE(framesUntil([&] { return monkey.done(); }, 4000));
    for (const auto& line : eng::log::lines()) EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
    // Random taps can end in three places: another scene, which calls for a reload; a board, which
    // is left by its own button; or the gallery, where nothing is needed.
    if (activeName() != "Puzzle") {
      engine->scenes().load("Puzzle");
      ASSERT_TRUE(waitScene("Puzzle"));
      frames(2);
    } else if (board()) {
      tap(board()->object().name() + "/ListCanvas/GalleryButton");
      ASSERT_TRUE(framesUntil([&] { return controller() && !board(); }, 30));
      frames(2);
    }
  }
}

}  // namespace
