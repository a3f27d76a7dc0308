// The colour-mixing scene played in the headless engine: pouring, blending, checking, the hand,
// the win, and the faults its first version had.
#include <set>

#include "engine/physics/Collider2D.h"
#include "tests/game/ColorCreatorFixture.h"

namespace {

using ColorCreatorPlay = test::ColorCreator;
using ::ColorCreator::CompareColors;

constexpr float kNear = 1e-3f;

std::string hex(eng::Color c) { return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

TEST_F(ColorCreatorPlay, PlayOpensWithTheInstructionThenTheColourToMakeOnTheCard) {
  narrationLengths["ColorCreator_Instruction"] = 3;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  for (const auto& b : c->bucket) EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(c->PotColour(), c->resetMix) << "the pot starts empty";
  const eng::Color target = c->TargetColour();
  EXPECT_EQ(target, c->lastTarget);
  // Told what to do, then which colour, by name, while Nilo talks.
  std::vector<std::string> said = calls("narration:");
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said[said.size() - 3], "narration:ColorCreator_Instruction");
  EXPECT_EQ(said[said.size() - 2], "narration:ColorCreator_Make");
  const std::string name = said.back().substr(std::string("narration:").size());
  bool named = false;
  for (const auto& n : c->colourNames) named |= n.colour == target && n.clip == name;
  EXPECT_TRUE(named) << name << " does not name " << hex(target);
  EXPECT_EQ(count("narration:ColorCreator_Instruction"), 1) << "said by the game, not again by the root";
  EXPECT_EQ(niloPlays(*c), "talk");
  frames(3 * 60 + 2);
  EXPECT_EQ(niloPlays(*c), "idle");
}

TEST_F(ColorCreatorPlay, TwoPaintsPouredBlendIntoTheirMixAndARightCheckScores) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Color target = c->TargetColour();
  const auto [first, second] = bucketsFor(*c);

  carryToPot(*c, first);
  // The cup poured: its sound and its colour's name, the pouring animation of its colour, and
  // the buckets closed while it pours.
  EXPECT_EQ(count("effect:PaintPour"), 1);
  EXPECT_EQ(calls("narration:").back(), "narration:" + table.paint(first).clip);
  ASSERT_TRUE(c->paint->activeSelf());
  EXPECT_EQ(c->paint->get<eng::SkeletonAnimation>()->state().current(0), ::ColorCreator::GetColorName(first));
  EXPECT_FALSE(c->canPick);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef->activeSelf()) << "the cup is hidden once it pours";
  engine->input().release(screen(at(c->colorMix)));
  frames(1);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef) << "letting go takes the cup away";
  EXPECT_EQ(c->PotColour(), c->resetMix) << "the paint reaches the pot a moment later";
  ASSERT_TRUE(framesUntil([c] { return !(c->PotColour() == c->resetMix); }, 150));
  EXPECT_EQ(c->PotColour(), c->GetColorFomId(first));
  EXPECT_TRUE(c->canReset);
  ASSERT_TRUE(waitForPicking(*c));
  EXPECT_FALSE(c->paint->activeSelf());

  pour(*c, second);
  EXPECT_FALSE(c->canPick) << "the buckets stay closed after the second paint";
  frames(40);
  EXPECT_TRUE(c->blending());
  EXPECT_FALSE(c->mixed);
  ASSERT_TRUE(waitForTheBlend(*c));
  EXPECT_EQ(c->PotColour(), c->colorMixes[static_cast<std::size_t>(first)].mix[static_cast<std::size_t>(second)]);
  EXPECT_TRUE(CompareColors(c->PotColour(), target));
  EXPECT_EQ(calls("narration:").back(), "narration:" + table.mix[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)].clip)
      << "the colour made is named";

  const int said = static_cast<int>(calls("narration:GoodLevel").size());
  tap(c->check);
  EXPECT_EQ(c->itDone, 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(static_cast<int>(calls("narration:GoodLevel").size()), said + 1) << "a praise";
  EXPECT_EQ(count("starsAt:60"), 1);
  EXPECT_NEAR(eng::Vec2::distance(bursts.back().at.xy(), at(c->colorMix)), 0, kNear) << "the stars burst from the pot";
  EXPECT_EQ(niloPlays(*c), "ok");
  EXPECT_EQ(c->PotColour(), c->resetMix) << "emptied";
  EXPECT_TRUE(c->canPick);
  EXPECT_FALSE(c->TargetColour() == target) << "a new colour to make";
  EXPECT_EQ(calls("narration:ColorCreator_Make").size(), 2u);
}

// The next colour is said as Nilo cheers; his talking must wait for the cheer to play out.
TEST_F(ColorCreatorPlay, NiloCheersARightMixThenTellsTheNextColour) {
  narrationLengths["ColorCreator_Make"] = 1.5f;
  for (const auto& n : table.mix)
    for (const auto& m : n) narrationLengths[m.clip] = 0.8f;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(mix(*c, bucketsFor(*c)));
  tap(c->check);
  EXPECT_EQ(niloPlays(*c), "ok");
  frames(20);
  EXPECT_EQ(niloPlays(*c), "ok") << "the cheer is not cut short by the next colour's name";
  ASSERT_TRUE(framesUntil([this, c] { return niloPlays(*c) != "ok"; }, 120));
  frames(1);
  EXPECT_EQ(niloPlays(*c), "talk");
  frames(150);
  EXPECT_EQ(niloPlays(*c), "idle");
}

TEST_F(ColorCreatorPlay, AWrongMixIsAGentleNoAndTheSameColourIsAskedForAgain) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Color target = c->TargetColour();
  ASSERT_TRUE(mix(*c, wrongBuckets(*c)));
  ASSERT_TRUE(c->hand->object().activeSelf());
  tap(c->check);
  EXPECT_EQ(c->itDone, 0);
  EXPECT_EQ(count("flash"), 1) << "the error flash";
  EXPECT_EQ(calls("narration:WrongLevel").size(), 1u);
  EXPECT_EQ(niloPlays(*c), "wrong");
  EXPECT_EQ(c->TargetColour(), target);
  EXPECT_EQ(calls("narration:").back().rfind("narration:Colour_", 0), 0u) << "the colour to make, named again";
  EXPECT_EQ(c->PotColour(), c->resetMix);
  EXPECT_TRUE(c->canPick) << "never a dead end: the child pours again";
  frames(2);
  EXPECT_FALSE(c->hand->object().activeSelf()) << "the hand is gone after the first check that is judged";
  frames(90);
  EXPECT_EQ(niloPlays(*c), "idle");
}

TEST_F(ColorCreatorPlay, TheSamePaintTwiceStaysThatPaintAndTheCheckRefusesIt) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(mix(*c, {1, 1}));
  EXPECT_EQ(c->PotColour(), c->red);
  const std::size_t said = calls("narration:").size();
  tap(c->check);
  // Refused: the duck's quack and a word about two colours, no wrong answer, the paint kept.
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(calls("narration:").size(), said + 1);
  EXPECT_EQ(calls("narration:").back(), "narration:ColorCreator_TwoColours");
  EXPECT_EQ(count("flash"), 0);
  EXPECT_TRUE(eng::log::contains("COLORMIX NOT MIXED!!"));
  EXPECT_EQ(c->PotColour(), c->red);
  EXPECT_EQ(c->itDone, 0);
  frames(2);
  EXPECT_TRUE(c->hand->object().activeSelf()) << "a refused check keeps the hand";
  // The buckets are closed, so the reset button shows itself, and empties the pot.
  EXPECT_FALSE(c->canPick);
  frames(10);
  EXPECT_GT(c->reset->transform().localScale().x, 1.01f);
  tap(c->reset);
  EXPECT_EQ(c->PotColour(), c->resetMix);
  EXPECT_TRUE(c->canPick);
}

TEST_F(ColorCreatorPlay, TheCheckButtonDoesNothingUntilAMixHasBlended) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  frames(1);
  EXPECT_EQ(c->check->get<eng::SpriteRenderer>()->color, (eng::Color{0.7f, 0.7f, 0.7f, 1})) << "greyed while the pot is empty";
  const std::size_t before = callLog.size();
  tap(c->check);
  pour(*c, 0);
  ASSERT_TRUE(waitForPicking(*c));
  EXPECT_EQ(c->check->get<eng::SpriteRenderer>()->color, eng::Color::white()) << "bright once the pot holds paint";
  tap(c->check);
  EXPECT_TRUE(calls("effect:DuckError").empty());
  EXPECT_EQ(c->PotColour(), c->white) << "a single paint stays in the pot";
  EXPECT_GE(callLog.size(), before);
  EXPECT_FALSE(c->mixed);
}

// Judged within 0.1 in each of red, green and blue; alpha does not count.
TEST_F(ColorCreatorPlay, APotWithinATenthOfTheCardCountsWhateverItsAlpha) {
  struct Case {
    eng::Color offset;
    float alpha;
    bool right;
  } cases[] = {{{0.09f, -0.09f, 0.05f, 0}, 0.3f, true}, {{0, 0, 0, 0}, 1, true}, {{0, 0.11f, 0, 0}, 1, false}, {{-0.12f, 0, 0, 0}, 0.5f, false}};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  for (const Case& k : cases) {
    const eng::Color target = c->TargetColour();
    const int done = c->itDone;
    c->mixed = true;
    c->SetPotColour({target.r + k.offset.r, target.g + k.offset.g, target.b + k.offset.b, k.alpha});
    tap(c->check);
    EXPECT_EQ(c->itDone, done + (k.right ? 1 : 0)) << hex(k.offset) << " alpha " << k.alpha;
  }
}

TEST_F(ColorCreatorPlay, ANewColourIsAMixOfTwoPaintsAndNeverTheOneJustMade) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const eng::Color last = c->TargetColour();
    c->ChangeMixToObtain();
    const eng::Color now = c->TargetColour();
    EXPECT_FALSE(now == last);
    bool isMix = false;
    for (int a = 0; a < ::ColorCreator::kPaints; ++a) {
      EXPECT_FALSE(now == c->GetColorFomId(a)) << "a base colour is not asked for";
      for (int b = a + 1; b < ::ColorCreator::kPaints; ++b) isMix |= now == table.mix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)].colour;
    }
    EXPECT_TRUE(isMix) << hex(now);
    seen.insert(hex(now));
  }
  EXPECT_EQ(seen.size(), 6u) << "every mix of the table comes up";
}

// Redrawing until the colour differed from the last one never ended when the table had no other.
TEST_F(ColorCreatorPlay, ANewColourFromATableOfOneMixIsThatMixAgain) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Color only = c->TargetColour();
  for (std::size_t b = 0; b < c->colorMixes.size(); ++b)
    for (std::size_t a = 0; a < c->colorMixes[b].mix.size(); ++a)
      if (a != b) c->colorMixes[b].mix[a] = only;
  c->ChangeMixToObtain();
  EXPECT_EQ(c->TargetColour(), only);
  EXPECT_TRUE(c->canPick);
  EXPECT_TRUE(eng::log::contains("every mix of the table is the colour just made"));
}

TEST_F(ColorCreatorPlay, TwoSeedsAskForDifferentColours) {
  startGame();
  std::vector<std::vector<std::string>> plays;
  for (std::uint32_t seed : {1u, 2u}) {
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(11);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(pressPlayAndWait(*c));
    std::vector<std::string> asked{hex(c->TargetColour())};
    for (int i = 0; i < 4; ++i) {
      c->ChangeMixToObtain();
      asked.push_back(hex(c->TargetColour()));
    }
    plays.push_back(asked);
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
  EXPECT_NE(plays[0], plays[1]);
}

TEST_F(ColorCreatorPlay, TheHandDragsABucketOfTheColourThenTheBucketThatCompletesIt) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // The last bucket in colour order whose paint makes the colour.
  const auto [low, high] = bucketsFor(*c);
  const int shown = std::max(low, high), other = std::min(low, high);
  EXPECT_EQ(c->it, shown);
  EXPECT_NEAR(eng::Vec2::distance(hand()->transform().position().xy(), bucketAt(*c, shown)), 0, kNear);
  frames(60 * 2);  // a second's wait, then the drag under way
  const float halfway = eng::Vec2::distance(hand()->transform().position().xy(), bucketAt(*c, shown));
  EXPECT_GT(halfway, 0.3f);
  EXPECT_GT(eng::Vec2::distance(hand()->transform().position().xy(), at(c->colorMix)), 0.3f) << "it glides, it does not jump";
  frames(62);
  EXPECT_NEAR(eng::Vec2::distance(hand()->transform().position().xy(), at(c->colorMix)), 0, 0.05f);

  pour(*c, shown);
  ASSERT_TRUE(waitForPicking(*c));
  frames(2);
  EXPECT_NEAR(eng::Vec2::distance(hand()->transform().position().xy(), bucketAt(*c, other)), 0, kNear) << "now the second bucket";
}

TEST_F(ColorCreatorPlay, AfterAFirstPaintThatCannotMakeTheColourTheHandShowsTheResetButton) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const auto [a, b] = bucketsFor(*c);
  int stray = 0;
  while (stray == a || stray == b) ++stray;
  pour(*c, stray);
  ASSERT_TRUE(waitForPicking(*c));
  frames(2);
  EXPECT_NEAR(eng::Vec2::distance(hand()->transform().position().xy(), at(c->reset)), 0, kNear);
  tap(c->reset);
  frames(1);
  EXPECT_NEAR(eng::Vec2::distance(hand()->transform().position().xy(), bucketAt(*c, std::max(a, b))), 0, kNear)
      << "an empty pot: the hand starts over";
}

// Asking the hand to tap every frame started its tap over every frame, so it never tapped.
TEST_F(ColorCreatorPlay, TheHandTapsTheCheckButtonOnceThePotHoldsTheRightColour) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(mix(*c, bucketsFor(*c)));
  const std::size_t before = clicks().size();
  frames(60 * 3 + 10);
  const std::vector<eng::Vec2> taps = clicks();
  ASSERT_GE(taps.size(), before + 1) << "the hand never tapped";
  EXPECT_NEAR(eng::Vec2::distance(taps.back(), at(c->check)), 0, kNear);
  EXPECT_LE(taps.size(), before + 2) << "once a second at most after a second's wait";
}

// A reset pressed while the second paint blends used to let the blend tint the emptied pot and
// the end of the pour close the buckets again.
TEST_F(ColorCreatorPlay, AResetDuringTheBlendStopsItAndOpensTheBuckets) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const auto paints = bucketsFor(*c);
  pour(*c, paints.first);
  ASSERT_TRUE(waitForPicking(*c));
  pour(*c, paints.second);
  ASSERT_TRUE(framesUntil([c] { return c->blending(); }, 60));
  frames(20);
  tap(c->reset);
  EXPECT_EQ(c->PotColour(), c->resetMix);
  EXPECT_TRUE(c->canPick);
  frames(60 * 3);
  EXPECT_EQ(c->PotColour(), c->resetMix) << "the blend went on after the reset";
  EXPECT_TRUE(c->canPick) << "the end of the pour closed the buckets again";
  EXPECT_FALSE(c->blending());
  EXPECT_FALSE(c->paint->activeSelf());
  // The next pour is a first one again.
  pour(*c, paints.second);
  ASSERT_TRUE(waitForPicking(*c));
  EXPECT_EQ(c->PotColour(), c->GetColorFomId(paints.second));
}

// The same window after a check: a check as soon as the blend is done used to be followed by
// the end of the pour closing the buckets the check had opened.
TEST_F(ColorCreatorPlay, ACheckRightAfterTheBlendLeavesTheBucketsOpen) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(mix(*c, bucketsFor(*c)));
  tap(c->check);
  ASSERT_EQ(c->itDone, 1);
  frames(60);
  EXPECT_TRUE(c->canPick);
  frames(1);
  EXPECT_EQ(c->bucket[0]->get<eng::SpriteRenderer>()->color, eng::Color::white());
}

// The finger lets go of the cup as it pours, which takes it away; the end of the pour must not
// take it away a second time.
TEST_F(ColorCreatorPlay, TheEndOfAPourLeavesACupTheFingerAlreadyLetGoOf) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  carryToPot(*c, 2);
  eng::Ref<eng::Object> cup = ::ColorCreator::MixColors::goRef;
  ASSERT_TRUE(cup);
  engine->input().release(screen(at(c->colorMix)));
  frames(2);
  EXPECT_FALSE(cup);
  frames(60 * 3);
  EXPECT_TRUE(c->canPick);
  EXPECT_TRUE(noErrorLogged());
  // Held on past the end of the pour, the cup goes with the pour and the release finds nothing.
  carryToPot(*c, 0);
  cup = ::ColorCreator::MixColors::goRef;
  ASSERT_TRUE(cup);
  ASSERT_TRUE(framesUntil([&cup] { return !cup; }, 60 * 3));
  engine->input().release(screen(at(c->colorMix)));
  frames(2);
  EXPECT_TRUE(noErrorLogged());
}

// The burst of a right mix was asked for with its life from 1 down to 0.5 seconds.
TEST_F(ColorCreatorPlay, TheStarsOfARightMixLiveFromHalfASecondToOne) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(mix(*c, bucketsFor(*c)));
  tap(c->check);
  ASSERT_EQ(bursts.size(), 1u);
  const Burst& b = bursts[0];
  EXPECT_FLOAT_EQ(b.life.min, 0.5f);
  EXPECT_FLOAT_EQ(b.life.max, 1.f);
  EXPECT_LE(b.speed.min, b.speed.max);
  EXPECT_LE(b.size.min, b.size.max);
}

TEST_F(ColorCreatorPlay, ACupIsHandedOutOnlyWhileTheBucketsAreOpenAndOneAtATime) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // Let go anywhere but the pot: the cup goes, nothing is poured.
  engine->input().press(screen(bucketAt(*c, 3)));
  frames(1);
  ASSERT_TRUE(::ColorCreator::MixColors::goRef);
  engine->input().move(screen({-2, -2}));
  frames(3);
  EXPECT_NEAR(eng::Vec2::distance(at(::ColorCreator::MixColors::goRef), {-2, -2}), 0, kNear) << "the cup follows the finger";
  engine->input().release(screen({-2, -2}));
  frames(2);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef);
  EXPECT_EQ(count("effect:PaintPour"), 0);
  EXPECT_TRUE(c->canPick);

  pour(*c, 1);
  frames(1);
  EXPECT_EQ(c->bucket[1]->get<eng::SpriteRenderer>()->color, c->inactive) << "faded while a paint pours";
  engine->input().press(screen(bucketAt(*c, 2)));
  frames(1);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef) << "no cup from a closed bucket";
  engine->input().release(screen(bucketAt(*c, 2)));
  frames(1);
}

// Two hands: the first stays down after its pour, the second picks the next paint; letting go
// with the first must leave the second one's cup alone.
TEST_F(ColorCreatorPlay, LettingGoAfterAPourLeavesAnotherFingersCup) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  carryToPot(*c, 1);
  ASSERT_TRUE(waitForPicking(*c));
  frames(1);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef) << "the first cup went with its pour";
  engine->input().pushPointer({1, eng::PointerPhase::Down, screen(bucketAt(*c, 2))});
  frames(1);
  eng::Ref<eng::Object> second = ::ColorCreator::MixColors::goRef;
  ASSERT_TRUE(second);
  engine->input().release(screen(at(c->colorMix)));
  frames(2);
  EXPECT_TRUE(second);
  EXPECT_EQ(::ColorCreator::MixColors::goRef, second);
  engine->input().pushPointer({1, eng::PointerPhase::Move, screen(at(c->colorMix))});
  frames(3);
  EXPECT_FALSE(c->canPick) << "the second finger's cup pours";
  engine->input().pushPointer({1, eng::PointerPhase::Up, screen(at(c->colorMix))});
  frames(1);
}

TEST_F(ColorCreatorPlay, FiveRightMixesWinTheGameAndNoMoreColourIsAskedFor) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->iterations, 5);
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(mix(*c, bucketsFor(*c))) << "round " << round;
    tap(c->check);
  }
  EXPECT_TRUE(c->gameFinished);
  EXPECT_EQ(c->itDone, 5);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[22]) << "the first jigsaw flag of gameID 11";
  EXPECT_EQ(calls("narration:ColorCreator_Make").size(), 5u) << "no colour asked for after the win";
  EXPECT_FALSE(c->canPick);
  engine->input().press(screen(bucketAt(*c, 0)));
  frames(1);
  EXPECT_FALSE(::ColorCreator::MixColors::goRef);
  engine->input().release(screen(bucketAt(*c, 0)));
  frames(1);
}

TEST_F(ColorCreatorPlay, SpaceEmptiesThePotOnlyForADeveloper) {
  for (bool developer : {false, true}) {
    engine->settings().developer = developer;
    Controller* c = developer ? controller() : openGame();
    ASSERT_NE(c, nullptr);
    c->SetPotColour(c->red);
    engine->input().pushKey(eng::Key::Space, true);
    frames(1);
    engine->input().pushKey(eng::Key::Space, false);
    frames(1);
    EXPECT_EQ(c->PotColour() == c->resetMix, developer);
  }
}

}  // namespace
