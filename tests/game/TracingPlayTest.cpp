// Letter tracing played in the headless engine through the pointer: strokes, sections,
// rejections, lifting the finger, touches off the letter, the letter's name and the hand.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Tracing/LetterTemplate.h"
#include "tests/game/TracingFixture.h"

namespace {

using ::Tracing::Controller;
using ::Tracing::PointerType;
using TracingPlay = test::Tracing;

std::string suvi(const Controller& c) { return c.suviAnim->get<eng::SkeletonAnimation>()->state().current(0); }

int activeCount(const Controller& c) {
  int n = 0;
  for (const auto& p : c.pointers) n += p && p->object().activeSelf();
  return n;
}

TEST_F(TracingPlay, TracingTheStrokeReachesEveryPointerInTurnAndFinishesTheLetterWithPraise) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->pointers.size(), 7u);  // down the L in four sections, along it in two
  EXPECT_EQ(c->activePointer()->pointerType, PointerType::StartPointer);
  EXPECT_EQ(activeCount(*c), 1);
  EXPECT_TRUE(c->hand->activeSelf()) << "the hand shows the first letter";

  press(at(c->pointers[0]));
  EXPECT_EQ(c->index, 1);
  EXPECT_EQ(count("effect:TracingDot"), 1);
  // Along the stroke every pointer opens the next section: one zone of paint for each.
  for (std::size_t k = 1; k < c->pointers.size(); ++k) {
    dragTo(at(c->pointers[k]));
    if (k + 1 < c->pointers.size()) {
      EXPECT_EQ(c->index, static_cast<int>(k) + 1);
      EXPECT_EQ(activeCount(*c), 1);
      EXPECT_EQ(c->brushParent->zones().size(), k + 1);
      EXPECT_EQ(c->brushParent->zones().back().name, "Zone " + std::to_string(k));
    }
  }
  EXPECT_EQ(count("effect:TracingDot"), 7);
  EXPECT_GT(c->brushParent->dotCount(), 40u);
  EXPECT_EQ(c->counterLetters, 1);
  EXPECT_EQ(count("stars:42"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(suvi(*c), "ok");
  EXPECT_FALSE(c->hand) << "the hand goes with the first letter";
  EXPECT_FALSE(c->canPaint);
  release();
  frames(30);
  EXPECT_FLOAT_EQ(c->progressBar->Fill(), 1.f / 5.f);
  // Two seconds later the next letter, the trail wiped.
  const eng::Object* first = c->itemUsing.get();
  ASSERT_TRUE(framesUntil([&] { return c->itemUsing.get() != first && c->itemUsing; }, 150));
  EXPECT_EQ(c->brushParent->dotCount(), 0u);
  EXPECT_EQ(c->index, 0);
}

TEST_F(TracingPlay, OnlyAPressStartsAStrokeButAPressOnTheActivePointerAlwaysCounts) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Vec2 start = at(c->pointers[0]);
  press(start + eng::Vec2{0, -1.2f});  // on the letter, below its first pointer
  dragTo(start);
  dragTo(start + eng::Vec2{0, -0.8f});
  EXPECT_EQ(c->index, 0) << "sliding onto the start does nothing";
  EXPECT_TRUE(c->brushParent->zones().empty());
  EXPECT_EQ(count("effect:TracingDot"), 0);
  release();
  press(start);
  EXPECT_EQ(c->index, 1);
  EXPECT_EQ(c->brushParent->zones().size(), 1u);
}

TEST_F(TracingPlay, GoingBackwardsRejectsTheNewestSectionOnceTenPointsShowTheWay) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  press(at(c->pointers[0]));
  dragTo(at(c->pointers[1]));
  dragTo(at(c->pointers[1]) + eng::Vec2{0, -0.7f});  // into the second section
  ASSERT_EQ(c->brushParent->zones().size(), 2u);
  const std::size_t firstZoneDots = c->brushParent->zones()[0].dots.size();
  const eng::Vec2 inFirst = at(c->pointers[0]) + eng::Vec2{0, -0.6f}, inSecond = at(c->pointers[1]) + eng::Vec2{0, -0.55f};
  EXPECT_EQ(paintAt(*c->brushParent, inSecond), 1.f);
  // Back up a little: too few points to judge by, so nothing happens yet...
  dragTo(at(c->pointers[1]) + eng::Vec2{0, -0.4f}, 0.12f);
  frames(2);
  EXPECT_EQ(count("flash"), 0);
  EXPECT_EQ(c->brushParent->color(), c->rightColor);
  // ...then on up the stroke: the way is wrong.
  dragTo(at(c->pointers[1]) + eng::Vec2{0, 0.5f}, 0.12f);
  frames(1);
  EXPECT_EQ(count("flash"), 1);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(c->brushParent->color(), c->errorColor) << "the whole trail flashes";
  EXPECT_EQ(suvi(*c), "wrong");
  EXPECT_EQ(activeCount(*c), 0);
  EXPECT_FALSE(c->canPaint);
  frames(62);
  // A second later only the rejected section's paint is gone; it starts again from its first pointer.
  ASSERT_EQ(c->brushParent->zones().size(), 1u);
  EXPECT_EQ(c->brushParent->zones()[0].dots.size(), firstZoneDots);
  EXPECT_EQ(paintAt(*c->brushParent, inFirst), 1.f);
  EXPECT_EQ(paintAt(*c->brushParent, inSecond), 0.f) << "its paint is wiped from the texture";
  EXPECT_EQ(c->brushParent->color(), c->rightColor);
  EXPECT_EQ(c->index, 1);
  EXPECT_EQ(activeCount(*c), 1);
  dragTo(at(c->pointers[1]) + eng::Vec2{0, -0.5f});
  EXPECT_EQ(c->brushParent->zones().size(), 1u) << "it must be pressed again";
  release();
  press(at(c->pointers[1]));
  dragTo(at(c->pointers[2]));
  EXPECT_EQ(c->index, 3);
  EXPECT_EQ(count("flash"), 1);
}

TEST_F(TracingPlay, StrayingOffTheLetterRejectsTheSectionButNotInTheFrameItOpens) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  press(at(c->pointers[0]));
  dragTo(at(c->pointers[0]) + eng::Vec2{0, -0.6f});
  // In one frame the finger reaches the second pointer and runs off the letter to the right.
  engine->input().move(screen(at(c->pointers[1])));
  finger = at(c->pointers[1]) + eng::Vec2{1.2f, 0};
  engine->input().move(screen(finger));
  frames(1);
  EXPECT_EQ(c->index, 2);
  EXPECT_EQ(count("flash"), 0) << "the section opened in that very frame";
  EXPECT_FALSE(c->touchOnLetter());
  const std::size_t dots = c->brushParent->dotCount();
  dragTo(finger + eng::Vec2{0.3f, -0.4f});
  EXPECT_EQ(c->brushParent->dotCount(), dots) << "nothing is painted off the letter";
  // Back on the letter it goes on; off it again, the section is rejected.
  dragTo(at(c->pointers[1]) + eng::Vec2{0, -0.3f});
  EXPECT_GT(c->brushParent->dotCount(), dots);
  dragTo(at(c->pointers[1]) + eng::Vec2{-1.4f, -0.3f});
  frames(1);
  EXPECT_EQ(count("flash"), 1);
  EXPECT_EQ(count("effect:DuckError"), 1);
}

TEST_F(TracingPlay, LiftingTheFingerKeepsTheSectionAndTheNextTouchGoesOnFromTheNewestPoint) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  press(at(c->pointers[0]));
  const eng::Vec2 lift = at(c->pointers[0]) + eng::Vec2{0, -0.3f};
  dragTo(lift);
  release();
  frames(20);
  EXPECT_TRUE(c->canPaint) << "a lift does not end the stroke";
  const std::size_t dots = c->brushParent->dotCount();
  // Down again a little further along (short of the next pointer): the gap is filled with paint.
  press(lift + eng::Vec2{0, -0.48f});
  EXPECT_GT(c->brushParent->dotCount(), dots + 2);
  EXPECT_EQ(c->brushParent->zones().size(), 1u);
  dragTo(at(c->pointers[1]));
  EXPECT_EQ(c->index, 2);
  EXPECT_EQ(count("flash"), 0);
}

TEST_F(TracingPlay, ATouchThatLandsOffTheLetterPaintsNothingAndRejectsNothingUntilItSlidesOn) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  press(at(c->pointers[0]));
  dragTo(at(c->pointers[0]) + eng::Vec2{0, -0.5f});
  release();
  const std::size_t dots = c->brushParent->dotCount();
  // The engine sends no exit when a touch ends, so the letter learns of a new touch by where it lands.
  press(at(c->pointers[0]) + eng::Vec2{2.2f, -0.6f});
  dragTo(finger + eng::Vec2{0.4f, -0.5f});
  frames(3);
  EXPECT_FALSE(c->touchOnLetter());
  EXPECT_EQ(c->brushParent->dotCount(), dots);
  EXPECT_EQ(count("flash"), 0);
  EXPECT_TRUE(c->canPaint);
  // Slid onto the stroke, it goes on with the section.
  dragTo(at(c->pointers[0]) + eng::Vec2{0, -0.9f});
  EXPECT_TRUE(c->touchOnLetter());
  EXPECT_GT(c->brushParent->dotCount(), dots);
  dragTo(at(c->pointers[1]));
  EXPECT_EQ(c->index, 2);
  EXPECT_EQ(count("flash"), 0);
}

TEST_F(TracingPlay, EachLetterIsNamedAsItAppearsAfterTheInstructionWhileSuviTalks) {
  narrationLengths = {{"Tracing_Instruction", 2.5f}, {"Letter_L", 0.5f}};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const std::vector<std::string> said = calls("narration:");
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[said.size() - 2], "narration:Tracing_Instruction");
  EXPECT_EQ(said.back(), "narration:Letter_L");
  EXPECT_EQ(count("narration:Tracing_Instruction"), 1) << "said once, by the game, before the name";
  EXPECT_EQ(suvi(*c), "talk");
  frames(60 * 3 + 10);
  EXPECT_EQ(suvi(*c), "idle");
  traceLetter(*c);
  ASSERT_TRUE(framesUntil([&] { return c->counterLetters == 1 && c->itemUsing && c->index == 0 && !c->busy(); }, 200));
  EXPECT_EQ(count("narration:Letter_L"), 2) << "the next letter is named too";
}

TEST_F(TracingPlay, TwoPlaysWithOtherSeedsShowOtherLetters) {
  glyphs = ::Tracing::loadAlphabet("en");
  iterations = 3;
  std::vector<std::string> games[2];
  eng::Ref<Controller> first;
  for (std::uint32_t seed : {7u, 8u}) {
    engine->random().setSeed(seed);
    Controller* c = nullptr;
    if (seed == 7) {
      c = openGame();
      first = c;
    } else {
      ManagerScenes::LoadScene("Tracing");  // played again, from the scene's start
      ASSERT_TRUE(framesUntil([&] { return !first && controller(); }, 120));
      c = controller();
      frames(1);
      if (c->transitionMode) {
        ASSERT_TRUE(pressPlayAndWait(*c));
      }
    }
    ASSERT_NE(c, nullptr);
    for (int k = 0; k < iterations; ++k) {
      ASSERT_TRUE(framesUntil([&] { return c->letter() && c->activePointer() && !c->busy(); }, 200));
      games[seed - 7].push_back(c->letter()->character);
      traceLetter(*c);
    }
  }
  EXPECT_NE(games[0], games[1]);
}

TEST_F(TracingPlay, SpaceDrawsAnotherLetterOnlyForDevelopers) {
  glyphs = glyphsFrom("glyph L Letter_L\nstroke 0,5 0,0 3,0\nglyph T Letter_T\nstroke 1.7,5 1.7,0\nstroke 0,5 3.4,5\n");
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Object* shown = c->itemUsing.get();
  engine->input().tapKey(eng::Key::Space);
  frames(2);
  EXPECT_EQ(c->itemUsing.get(), shown);
  engine->settings().developer = true;
  engine->input().tapKey(eng::Key::Space);
  frames(2);
  ASSERT_TRUE(c->itemUsing);
  EXPECT_NE(c->itemUsing.get(), shown);
  EXPECT_EQ(c->counterLetters, 0) << "another letter for the same step";
}

}  // namespace
