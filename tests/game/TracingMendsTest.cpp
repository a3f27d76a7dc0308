// Faults of letter tracing as first described, each pinned: a thin letter list must not hang
// the draw, pointers on one spot must not reach the game, a hand path with no length must not
// hang the hand.
#include <set>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "tests/game/TracingFixture.h"

namespace {

using ::Tracing::Controller;
using TracingMends = test::Tracing;

TEST_F(TracingMends, FewerLettersThanTheGameAsksForComeRoundAgainWithOneLogLineInsteadOfHanging) {
  glyphs = glyphsFrom("glyph L Letter_L\nstroke 0,5 0,0 3,0\nglyph T Letter_T\nstroke 1.7,5 1.7,0\nstroke 0,5 3.4,5\n");
  iterations = 5;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::vector<std::string> shown;
  for (int letter = 0; letter < 5; ++letter) {
    ASSERT_TRUE(framesUntil([&] { return c->letter() && c->activePointer() && !c->busy(); }, 200)) << "letter " << letter;
    shown.push_back(c->letter()->character);
    traceLetter(*c);
    ASSERT_EQ(c->counterLetters, letter + 1);
  }
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60));
  EXPECT_TRUE(c->victory);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "never twice in a row";
  int lines = 0;
  for (const auto& l : eng::log::lines()) lines += l.text.find("letters to draw from: 2, for a game of 5") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(TracingMends, PointersOnOneSpotAreRefusedWhenTheLettersAreLoaded) {
  // Pointers that coincide leave their section no direction to judge the finger by.
  struct Case {
    const char* stroke;
    const char* line;
  };
  for (const Case k : {Case{"stroke 0,0 0.1,0 0.1,5", "pointers 1 and 2 are 0.10 apart"},
                       Case{"stroke 0,5 0,5 0,0", "the point 0,5 repeats the one before"},
                       Case{"stroke 2,2 2.2,2", "too short to trace"},
                       Case{"stroke arc(1,1,0.01,0,90)", "radius must be more than 0.05"}}) {
    SCOPED_TRACE(k.stroke);
    eng::log::clear();
    const auto loaded = glyphsFrom(std::string("glyph X Letter_X\n") + k.stroke + "\nglyph L Letter_L\nstroke 0,5 0,0 3,0\n");
    ASSERT_EQ(loaded.size(), 1u) << "the good letter after it still loads";
    EXPECT_EQ(loaded[0].character, "L");
    EXPECT_TRUE(eng::log::contains(k.line));
    EXPECT_TRUE(eng::log::contains("fixture.txt:2")) << "the line is named";
  }
}

TEST_F(TracingMends, AHandPathWithNoLengthIsNotShownAndTheGameGoesOn) {
  // A letter made without the loader, its two pointers on one spot.
  ::Tracing::Glyph dot{"X", "Letter_X", {{{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}}, "test"};
  glyphs = {dot};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  frames(30);  // the frames go on: the hand is not left tracing nothing for ever
  EXPECT_TRUE(eng::log::contains("the letter 'X' gives the hand no way to trace; the hand is not shown"));
  EXPECT_FALSE(c->hand->activeSelf());
  press(at(c->pointers[0]));
  EXPECT_EQ(c->index, 1) << "the letter still answers the finger";
}

TEST_F(TracingMends, GapFillingEndsEvenWithNoLargestGapSet) {
  // Halving a jump "until it is no longer than maxDistance" never ends at 0 or below.
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  c->maxDistance = 0;
  press(at(c->pointers[0]));
  dragTo(at(c->pointers[0]) + eng::Vec2{0, -0.2f});
  release();
  press(at(c->pointers[0]) + eng::Vec2{0, -0.8f});  // a jump of 0.6, filled down to pieces of 0.01
  EXPECT_GT(c->brushParent->dotCount(), 60u);
  EXPECT_LT(c->brushParent->dotCount(), 200u);
}

}  // namespace
