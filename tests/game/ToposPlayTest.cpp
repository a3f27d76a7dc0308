// The leak repair played in the real scene: leaks spring with the hand showing the first one,
// taps plug them and the mixer fills their holes, ducks are a gentle wrong answer, and ten plugs
// win. Fingers press the screen where a child would.
#include "components/ProgressBarUI.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "presentation/Hormignator.h"
#include "tests/game/ToposFixture.h"

namespace {

using test::Topos;
using Status = Topos::Status;

// Follows the opening in order: the transition screen, the press on play, the first spawn, then
// the hand on the first leak. It opens without pressing play so that the time before it can be
// checked.
TEST_F(Topos, OpensOnKeldsTransitionThenTheFirstLeakSpringsWithTheHandTappingIt) {
  ::Topos::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_EQ(GameTransition::characters, Characters::Keld);
  EXPECT_EQ(count("narration:Topos_Transition"), 1);
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  EXPECT_NE(container->find("Leaks(Clone)"), nullptr) << "the leaking pipe on the transition screen";
  // Five seconds is longer than the three second spawn time, so a clock already running behind the
  // transition would have opened something.
  frames(300);
  EXPECT_TRUE(showing(Status::LEAK).empty() && showing(Status::FAKELEAK).empty()) << "nothing springs before play";

  ASSERT_TRUE(pressPlayAndWait(*c));
  EXPECT_EQ(count("narration:Topos_Instruction"), 1);
  EXPECT_TRUE(c->handActive);
  EXPECT_EQ(keldPlays(), "talk") << "Keld talks while the instruction is said";
  // The flag and the object are separate: handActive is already true while the hand itself stays
  // hidden until a leak springs.
  EXPECT_FALSE(c->hand->object().activeSelf()) << "no hand before there is a leak to show";
  const double playFrom = engine->time().time();
  // The first spawn may be a duck, so either kind ends the wait. The limit of 400 frames leaves
  // room beyond the expected 180.
  framesUntil([&] { return !showing(Status::LEAK).empty() || !showing(Status::FAKELEAK).empty(); }, 400);
  EXPECT_NEAR(engine->time().time() - playFrom, 3.0, 0.05) << "the first spawn comes after three seconds";
  // Returns at once if the first spawn was a leak; after a duck it runs on to the first real leak,
  // which is the one the hand must show.
  const int first = waitForLeak();
  ASSERT_GE(first, 0);
  EXPECT_GE(count("effect:LeakSpurt"), 1);
  const eng::Object* jet = spot(static_cast<std::size_t>(first)).leakAnim->find("Jet");
  // The jet is measured twice: still narrow two frames after the leak was found, and at full width
  // 20 frames later. Running more frames before the first check would miss the growth.
  frames(2);
  EXPECT_LT(jet->transform().localScale().x, 0.8f) << "the water bursts out of the crack";
  frames(20);
  EXPECT_NEAR(jet->transform().localScale().x, 1, 0.02f);
  Hand* hand = c->hand.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->object().activeInHierarchy());
  const eng::Vec2 leakAt = spot(static_cast<std::size_t>(first)).transform().position().xy();
  EXPECT_LT(eng::Vec2::distance(hand->transform().position().xy(), leakAt), 0.8f) << "the hand points at the leak";
  EXPECT_TRUE(spot(static_cast<std::size_t>(first)).leakAnim->activeSelf());
}

TEST_F(Topos, TappingALeakPlugsItAndTheMixerFillsItsHoleWithConcrete) {
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int i = waitForLeak();
  ASSERT_GE(i, 0);
  ::Topos::Leak& leak = spot(static_cast<std::size_t>(i));
  // Ducks may hold spots as well, so the count is compared with its value before the tap and not
  // with a fixed number.
  const int used = c->spotsUsed;
  tap(static_cast<std::size_t>(i));

  EXPECT_EQ(leak.state, Status::EMPTY);
  EXPECT_FALSE(leak.leakAnim->activeSelf());
  EXPECT_EQ(c->leakScore, 1);
  EXPECT_EQ(c->activeLeaks, 0);
  EXPECT_EQ(c->spotsUsed, used - 1);
  // The first plug takes reduceSpawnTime off the starting interval: 3 - 0.2 = 2.8.
  EXPECT_NEAR(c->topoSpawn, 2.8f, 1e-5) << "the next leak comes a little sooner";
  EXPECT_EQ(count("effect:ConcreteSplash"), 1);
  EXPECT_EQ(count("starsAt:" + std::to_string(::Topos::Controller::kPlugStars)), 1);
  EXPECT_GT(leak.drop->particleCount(), 0) << "a last splash of water";
  EXPECT_EQ(keldPlays(), "ok") << "Keld cheers";
  EXPECT_FALSE(c->hand) << "the child has tapped: the hand is gone";

  // The mixer tips, throws its concrete onto the hole, and the patch fills.
  eng::Image* patch = leak.plug.get();
  ASSERT_NE(patch, nullptr);
  EXPECT_TRUE(patch->object().activeSelf());
  // The patch is shown straight away but still empty; filling it is left to the mixer's throw.
  EXPECT_FLOAT_EQ(patch->fillAmount, 0);
  Hormignator* mixer = c->mixer.get();
  ASSERT_NE(mixer, nullptr);
  EXPECT_TRUE(mixer->busy());
  // Remembers the throw across frames, because the animation may have moved on by the time the
  // patch is full.
  bool threw = false;
  ASSERT_TRUE(framesUntil(
      [&] {
        threw = threw || mixer->hormiAnim->state().current(0) == "throw2";
        return patch->fillAmount >= 1;
      },
      120))
      << "filled within two seconds";
  EXPECT_TRUE(threw);
  EXPECT_EQ(mixer->filled(), 1);
}

TEST_F(Topos, TappingADuckIsAGentleWrongAnswerThatCostsOnlyTheDuck) {
  // Must be set before open(), which builds the scene from `content`. Thirty seconds outlasts the
  // roughly five seconds this test plays.
  content.tuning.maxSpawnTime = 30;  // nothing springs by itself meanwhile
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  ::Topos::Leak& duck = spot(4);
  duck.SetAsFakeLeak();
  ASSERT_EQ(duck.state, Status::FAKELEAK);
  // hp is the duck's life in frames, as the wait of 299 frames and one more below shows.
  EXPECT_EQ(duck.hp, 300);
  // Taken after the duck is set, so `used` includes its spot and the tap must bring it down by
  // one, while score, leaks and interval stay put.
  const int used = c->spotsUsed, score = c->leakScore, active = c->activeLeaks;
  const float interval = c->topoSpawn, timer = c->localTimer;
  eng::log::clear();
  tap(4);
  EXPECT_EQ(duck.state, Status::EMPTY);
  EXPECT_FALSE(duck.fake->activeSelf());
  EXPECT_EQ(count("effect:DuckError"), 2) << "the root's wrong answer and once more";
  EXPECT_EQ(count("flash"), 1) << "the gentle red flash";
  EXPECT_TRUE(eng::log::contains("#### FAKE LEAK HIT!"));
  EXPECT_EQ(keldPlays(), "wrong") << "Keld shakes his head";
  EXPECT_EQ(c->spotsUsed, used - 1);
  EXPECT_EQ(c->leakScore, score);
  EXPECT_EQ(c->activeLeaks, active);
  EXPECT_FLOAT_EQ(c->topoSpawn, interval);
  // tap() runs two frames, one for the press and one for the release, so the clock gains 2/60 of a
  // second and no penalty.
  EXPECT_NEAR(c->localTimer, timer + 2.f / 60, 1e-4) << "the clock just ran on";

  // Left alone, a duck sits its 300 frames and frees its spot.
  ::Topos::Leak& other = spot(7);
  other.SetAsFakeLeak();
  const int before = c->spotsUsed;
  // One frame short of its life the duck must still be there; the next frame empties the spot and
  // lowers the count.
  frames(299);
  EXPECT_EQ(other.state, Status::FAKELEAK);
  frames(1);
  EXPECT_EQ(other.state, Status::EMPTY);
  EXPECT_EQ(c->spotsUsed, before - 1);
}

TEST_F(Topos, TheFirstTapOnAnySpotEvenAnEmptyOneEndsTheHandForGood) {
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int i = waitForLeak();
  ASSERT_GE(i, 0);
  ASSERT_TRUE(c->hand);
  std::size_t empty = 0;
  while (spot(empty).isActive()) ++empty;
  tap(empty);
  EXPECT_FALSE(c->handActive);
  EXPECT_FALSE(c->hand);
  EXPECT_EQ(spot(static_cast<std::size_t>(i)).state, Status::LEAK) << "an empty spot's tap plugs nothing";
  // The first leak has to be plugged here, or the wait below would find it again instead of a new
  // one.
  tap(static_cast<std::size_t>(i));
  ASSERT_GE(waitForLeak(), 0);
  EXPECT_FALSE(c->handActive) << "the next leak has no hand";
  EXPECT_EQ(engine->scenes().active()->find("Hand"), nullptr);
}

TEST_F(Topos, WithOneLeakAtATimeNothingElseOpensUntilItIsPlugged) {
  content.tuning.maxToposAtOnce = 1;
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int i = waitForLeak();
  ASSERT_GE(i, 0);
  frames(10);
  // Ducks drawn before the leak may still be sitting. They leave after 300 frames, so the counts
  // below are upper limits and not equalities.
  const std::size_t ducks = showing(Status::FAKELEAK).size();
  const int used = c->spotsUsed;
  frames(60 * 10);  // three spawn times over
  EXPECT_EQ(showing(Status::LEAK).size(), 1u);
  EXPECT_LE(showing(Status::FAKELEAK).size(), ducks) << "no duck is drawn while the one leak is open";
  EXPECT_LE(c->spotsUsed, used);
  tap(static_cast<std::size_t>(i));
  EXPECT_GE(waitForLeak(), 0) << "plugged: the spawning goes on";
}

TEST_F(Topos, AWallWithEverySpotInUseOpensNothingMore) {
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // Fills the wall by hand, leaks on even spots and ducks on odd ones, without regard to how many
  // leaks the tuning lets open at once.
  for (std::size_t i = 0; i < c->topoSpots.size(); ++i) i % 2 ? spot(i).SetAsFakeLeak() : spot(i).SetAsLeak();
  const int used = c->spotsUsed, active = c->activeLeaks;
  ASSERT_EQ(used, static_cast<int>(c->topoSpots.size()));
  eng::log::clear();
  c->SpawnLeak();
  // With the count at 0 the wall looks free by number, so the spawn has to go by the state of the
  // spots themselves.
  c->spotsUsed = 0;  // even with its count of used spots gone wrong, the full wall stays as it is
  c->SpawnLeak();
  EXPECT_EQ(c->activeLeaks, active);
  EXPECT_TRUE(showing(Status::EMPTY).empty());
  EXPECT_EQ(eng::log::count("NOT EMPTY"), 0);
}

TEST_F(Topos, TenPlugsWinWithThePopUpAndTheJigsawFlagAndNoLeakTooMany) {
  ::Topos::Controller* c = open();
  ASSERT_NE(c, nullptr);
  int plugged = 0;
  while (plugged < 10) {
    const int i = waitForLeak();
    ASSERT_GE(i, 0) << "after " << plugged << " plugs";
    // Open leaks count against the plugs still needed: after eight plugs at most two may be open,
    // though the tuning would allow three.
    EXPECT_LE(c->activeLeaks + c->leakScore, 10);
    tap(static_cast<std::size_t>(i));
    ++plugged;
    if (plugged < 10) {
      EXPECT_FALSE(c->gameFinished);
    }
  }
  frames(1);
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[4]) << "the first jigsaw flag of gameID 2";
  // Ten leaks were plugged and each sprang with one spurt, so an eleventh spurt would mean a leak
  // beyond the winning score. The count is repeated after five more seconds to show that spawning
  // has stopped.
  EXPECT_EQ(count("effect:LeakSpurt"), 10) << "no more leaks spring than the child needs";
  frames(60 * 5);
  EXPECT_EQ(count("effect:LeakSpurt"), 10);
  EXPECT_NEAR(c->progressBar->Fill(), 1, 1e-3) << "the bar of plugs is full";

  // A tap that reaches a spot behind the pop-up counts for nothing.
  std::size_t duck = 0;
  while (spot(duck).isActive()) ++duck;
  spot(duck).SetAsFakeLeak();
  // Calls the handler directly, so the check does not depend on what the pop-up does with a
  // finger's press. No duck was tapped earlier in this test, so the error count must still be 0.
  spot(duck).onPointerDown({});
  EXPECT_EQ(count("effect:DuckError"), 0);
  EXPECT_EQ(spot(duck).state, Status::FAKELEAK);

  // Replay builds the scene again, from scratch.
  const eng::Ref<::Topos::Controller> played = *c;
  c->Restart();
  frames(3);
  // The reference turns false once its controller is destroyed. `c` must not be used after this,
  // which is why the new controller is looked up afresh.
  EXPECT_FALSE(played) << "the scene played is gone";
  ::Topos::Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->leakScore, 0);
  EXPECT_EQ(again->spotsUsed, 0);
}

}  // namespace
