// The firefighter played in the real scene: fires break out with the hand showing the first one,
// a finger held on a fire sprays it out, a fire left alone grows back, the cat and the nest are a
// gentle wrong answer, and eight fires out win. Fingers press the screen where a child's would.
#include <algorithm>

#include "components/ProgressBarUI.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/game/FireManFixture.h"

namespace {

using test::FireMan;
using Status = FireMan::Status;
using Spot = FireMan::Spot;

TEST_F(FireMan, OpensOnBraxsTransitionThenTheFirstFireBreaksOutWithTheHandShowingIt) {
  ::FireMan::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_EQ(GameTransition::characters, Characters::Brax);
  EXPECT_EQ(count("narration:FireMan_Transition"), 1);
  EXPECT_NE(root().transitionBackground->child(0)->find("Fires(Clone)"), nullptr) << "the burning house on the transition screen";
  frames(300);
  EXPECT_TRUE(showing(Status::LEAK).empty() && showing(Status::FAKELEAK).empty()) << "nothing burns before play";

  ASSERT_TRUE(pressPlayAndWait(*c));
  EXPECT_EQ(count("narration:FireMan_Instruction"), 1);
  EXPECT_EQ(count("background:MusicChapter3"), 1);
  EXPECT_EQ(braxPlays(), "talk") << "Brax talks while the instruction is said";
  EXPECT_FALSE(c->hoseCol->enabled()) << "no water before a finger is down";
  const double playFrom = engine->time().time();
  framesUntil([&] { return !showing(Status::LEAK).empty() || !showing(Status::FAKELEAK).empty(); }, 400);
  EXPECT_NEAR(engine->time().time() - playFrom, 3.0, 0.05) << "the first spawn comes after three seconds";
  const int first = waitForFire();
  ASSERT_GE(first, 0);
  EXPECT_EQ(count("effect:FireWhoosh"), 1);
  Spot& fire = spot(static_cast<std::size_t>(first));
  EXPECT_TRUE(fire.leakAnim->activeSelf());
  frames(10);
  EXPECT_GT(fire.leakAnim->find("Tongues")->get<eng::ParticleEmitter>()->particleCount(), 0) << "flames fly up";
  Hand* hand = c->hand.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->object().activeInHierarchy());
  frames(100);  // the hand presses below the fire and drags up onto it
  EXPECT_LT(eng::Vec2::distance(hand->transform().position().xy(), fire.holder()->transform().position().xy()), 1.2f)
      << "the hand is at the fire";
}

TEST_F(FireMan, AFingerHeldOnAFirePutsItOutInTwoToFourSeconds) {
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int i = waitForFire();
  ASSERT_GE(i, 0);
  Spot& fire = spot(static_cast<std::size_t>(i));
  const eng::Vec3 startAt = fire.startPos;

  pressOn(static_cast<std::size_t>(i));
  EXPECT_TRUE(c->spraying());
  EXPECT_TRUE(c->hoseCol->enabled());
  EXPECT_TRUE(c->jet->activeSelf());
  EXPECT_TRUE(c->water->isPlaying());
  EXPECT_EQ(count("play:WashHose:looped:channel1:type2"), 1) << "the water's sound loops on the effects channel";
  EXPECT_FALSE(c->hand) << "the child sprays: the hand is gone";
  frames(30);
  EXPECT_LT(fire.fireScale(), Spot::kFullScale) << "the fire shrinks under the water";
  EXPECT_LT(fire.holder()->transform().position().y, startAt.y) << "and sinks to keep its foot on the sill";
  EXPECT_GT(fire.steam->particleCount(), 0) << "steam puffs up";

  const double took = 0.5 + [&] {
    const double from = engine->time().time();
    framesUntil([&] { return fire.state != Status::LEAK; }, 60 * 6);
    return engine->time().time() - from;
  }();
  EXPECT_GE(took, 2.0);
  EXPECT_LE(took, 4.0);
  EXPECT_EQ(fire.state, Status::EMPTY);
  EXPECT_FALSE(fire.leakAnim->activeSelf());
  EXPECT_FLOAT_EQ(fire.fireScale(), Spot::kFullScale) << "the holder is ready for the next fire";
  EXPECT_EQ(c->firemanScore, 1);
  EXPECT_EQ(c->activeFires, 0);
  EXPECT_NEAR(c->topoSpawn, 2.8f, 1e-5) << "each fire out brings the next a little sooner";
  EXPECT_EQ(count("effect:FireHiss"), 1);
  EXPECT_EQ(count("starsAt:40"), 1);
  EXPECT_EQ(braxPlays(), "ok") << "Brax cheers";

  eng::log::clear();
  const int stopsBefore = count("stop:2");
  letGo();
  EXPECT_FALSE(c->spraying());
  EXPECT_FALSE(c->hoseCol->enabled());
  EXPECT_FALSE(c->jet->activeSelf());
  EXPECT_FALSE(c->water->isPlaying());
  EXPECT_EQ(count("stop:2"), stopsBefore + 1) << "lifting the finger stops the effects, the water's loop with them";
  frames(60);
  EXPECT_NEAR(c->progressBar->Fill(), 1.f / 8, 1e-3) << "one fire of eight out on the bar";
}

TEST_F(FireMan, AFireLeftAloneGrowsBackToItsFullSizeAndTheWaterComingBackFirstOnlyStopsThat) {
  content.tuning.maxSpawnTime = 30;  // nothing breaks out by itself meanwhile
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Spot& fire = spot(1);
  fire.SetAsLeak();
  pressOn(1);
  frames(30);
  // The finger slides off the fire onto the sky, still down: the water has left the fire.
  const eng::Vec2 sky = eng::Camera::main()->worldToScreen({1.5f, 3});
  engine->input().move(sky);
  frames(3);
  EXPECT_TRUE(c->spraying());
  EXPECT_TRUE(fire.isExtinguishing);
  engine->input().release(sky);
  frames(1);
  const float shrunk = fire.fireScale();
  ASSERT_LT(shrunk, 0.18f);
  EXPECT_TRUE(fire.isExtinguishing);

  // Nothing happens until the water has been away for fireReActivation seconds.
  frames(static_cast<int>(c->fireReActivation * 60) - 8);  // counted from the slide off, four frames back
  EXPECT_FLOAT_EQ(fire.fireScale(), shrunk);
  ASSERT_TRUE(framesUntil([&] { return fire.fireScale() > shrunk; }, 12)) << "then it grows back";
  ASSERT_TRUE(framesUntil([&] { return !fire.isExtinguishing; }, 120));
  EXPECT_FLOAT_EQ(fire.fireScale(), Spot::kFullScale);
  EXPECT_NEAR(fire.holder()->transform().position().y, fire.startPos.y, 1e-5) << "back on its sill, not floating above it";
  frames(120);
  EXPECT_FLOAT_EQ(fire.fireScale(), Spot::kFullScale) << "it never grows beyond its size";

  // Left again, sprayed again: the first step of water only says the water is back.
  pressOn(1);
  frames(20);
  letGo();
  ASSERT_TRUE(fire.isExtinguishing);
  const float before = fire.fireScale();
  pressOn(1);
  const std::int64_t steps = engine->service<eng::PhysicsWorld>().steps();
  framesUntil([&] { return !fire.isExtinguishing; }, 10);
  EXPECT_FLOAT_EQ(fire.fireScale(), before) << "that step shrinks nothing";
  framesUntil([&] { return engine->service<eng::PhysicsWorld>().steps() > steps + 2; }, 10);
  EXPECT_LT(fire.fireScale(), before) << "the next ones do";
  letGo();
}

TEST_F(FireMan, SprayingTheCatIsOneGentleErrorAndTheCatGoesInASecondLater) {
  content.tuning.maxSpawnTime = 30;
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Spot& cat = spot(2);
  cat.SetAsFakeLeak();
  ASSERT_EQ(cat.hp, Spot::kDecoyFrames);
  const int score = c->firemanScore, vibrations = platform->vibrations();
  pressOn(2);
  const double sprayedAt = engine->time().time();
  frames(40);  // the water stays on the cat
  EXPECT_EQ(count("effect:DuckError"), 1) << "one error however long the water stays";
  EXPECT_EQ(count("flash"), 1);
  EXPECT_EQ(count("narration:FireMan_Decoy"), 1) << "the child hears why";
  EXPECT_EQ(platform->vibrations(), vibrations + 1);
  EXPECT_EQ(braxPlays(), "wrong") << "Brax shakes his head";
  EXPECT_EQ(cat.state, Status::FAKELEAK);
  ASSERT_TRUE(framesUntil([&] { return cat.state == Status::EMPTY; }, 60));
  EXPECT_NEAR(engine->time().time() - sprayedAt, 1.0, 0.05);
  letGo();
  EXPECT_EQ(c->firemanScore, score) << "a decoy scores nothing";
  EXPECT_EQ(count("effect:DuckError"), 1);

  // Left alone, the nest stays its 600 frames.
  Spot& nest = spot(3);
  nest.SetAsFakeLeak();
  frames(599);
  EXPECT_EQ(nest.state, Status::FAKELEAK);
  frames(1);
  EXPECT_EQ(nest.state, Status::EMPTY);
}

// Regression: the sprayed decoy's delayed emptying wiped whatever showed at its spot a second
// later. A decoy sprayed in its last moments had gone by itself, a fire had broken out there, and
// the late emptying put that fire out unseen and scored it.
TEST_F(FireMan, ADecoySprayedAsItsTimeRunsOutLeavesTheFireThatBreaksOutThereBurning) {
  content.tuning.maxSpawnTime = 30;
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Spot& s = spot(5);
  s.SetAsFakeLeak();
  s.hp = 20;  // its last third of a second
  pressOn(5);
  frames(5);
  letGo();
  ASSERT_EQ(count("effect:DuckError"), 1);
  ASSERT_TRUE(framesUntil([&] { return s.state == Status::EMPTY; }, 30)) << "its time is up";
  s.SetAsLeak();
  frames(90);  // past the second the sprayed decoy was given
  EXPECT_EQ(s.state, Status::LEAK) << "the fire still burns";
  EXPECT_TRUE(s.leakAnim->activeSelf());
  EXPECT_EQ(c->firemanScore, 0);
  EXPECT_EQ(c->activeFires, 1);
  EXPECT_EQ(count("effect:FireHiss"), 0);
  EXPECT_FALSE(s.isDude) << "ready to complain about the next decoy";
}

TEST_F(FireMan, AStreetWithEverySpotInUseOpensNothingMoreAndSaysSo) {
  content.tuning.maxSpawnTime = 30;
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  for (std::size_t i = 0; i < c->fireSpots.size(); ++i) spot(i).SetAsFakeLeak();
  eng::log::clear();
  c->SpawnLeak();
  EXPECT_TRUE(eng::log::contains("NO SPOTS LEFT TO OPEN FIRE"));
  EXPECT_EQ(eng::log::count("NOT EMPTY"), 0);
  EXPECT_EQ(c->activeFires, 0);
}

TEST_F(FireMan, EightFiresOutWinWithThePopUpTheFlagAndTheWinTuneAndNoFireTooMany) {
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  for (int out = 0; out < 8; ++out) {
    const int i = waitForFire();
    ASSERT_GE(i, 0) << "after " << out << " fires";
    EXPECT_LE(c->activeFires + c->firemanScore, 8) << "no more fires than the child needs";
    ASSERT_GT(sprayOut(static_cast<std::size_t>(i)), 0) << "fire " << out;
    if (out < 7) {
      EXPECT_FALSE(c->gameFinished);
    }
  }
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("stars:90"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[34]) << "the first jigsaw flag of gameID 17";
  EXPECT_EQ(count("effect:FireWhoosh"), 8);
  frames(60 * 5);
  EXPECT_EQ(count("effect:FireWhoosh"), 8) << "no fire after the win";
  for (std::size_t i = 0; i < c->fireSpots.size(); ++i) EXPECT_FALSE(c->fireSpots[i]->activeSelf());
  EXPECT_FALSE(c->spraying());
  EXPECT_NEAR(c->progressBar->Fill(), 1, 1e-3);

  // Replay builds the scene again, from scratch.
  const eng::Ref<::FireMan::Controller> played = *c;
  c->Restart();
  frames(3);
  EXPECT_FALSE(played);
  ::FireMan::Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->firemanScore, 0);
  EXPECT_EQ(again->activeFires, 0);
}

// Regression: the end stopped every effect, and with them the win tune it had just started, so
// the child put out the last fire to silence.
TEST_F(FireMan, TheWinTuneIsNotCutWhenTheLastFireGoesOut) {
  content.tuning.scoretoWin = 1;
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int i = waitForFire();
  ASSERT_GE(i, 0);
  pressOn(static_cast<std::size_t>(i));
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 6));
  const auto& log = callLog;
  const auto tune = std::find(log.begin(), log.end(), "effect:WinGame");
  ASSERT_NE(tune, log.end());
  EXPECT_EQ(std::find(tune, log.end(), "stop:2"), log.end()) << "no effect is stopped after the win tune starts";
  EXPECT_NE(std::find(tune, log.end(), "effect:ScorePoints"), log.end());
  EXPECT_FALSE(c->water->isPlaying());
  EXPECT_FALSE(c->spraying());
  letGo();
}

// A finger coming down in the very frame the game is won turns no water on behind the pop-up:
// with the game over nothing would turn it off again.
TEST_F(FireMan, AFingerComingDownAsTheGameIsWonTurnsNoWaterOn) {
  content.tuning.maxSpawnTime = 30;
  ::FireMan::Controller* c = open();
  ASSERT_NE(c, nullptr);
  c->firemanScore = c->scoretoWin;  // the last fire has just gone out in this frame's physics
  pressOn(0);
  EXPECT_TRUE(c->gameFinished);
  EXPECT_FALSE(c->spraying());
  EXPECT_FALSE(c->water->isPlaying());
  EXPECT_EQ(count("play:WashHose:looped:channel1:type2"), 0);
  letGo();
}

}  // namespace
