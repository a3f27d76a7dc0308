// The tidy-up game played in the real scene, as a child plays it: a finger drags the toys from
// the floor onto their outlines and into the bucket, then holds the broom and sweeps. What the
// child would see and hear is checked: where the toys end, the places that go, the hand, the
// pulse of a hint, Brax, the sounds, the dust and the end.
#include <cmath>

#include "tests/game/TidyUpFixture.h"

namespace {

class TidyUpPlay : public test::TidyUp {};

TEST_F(TidyUpPlay, TheHandShowsTheFirstToyAndAToyPutAwayStaysOnItsPlace) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->toys.size(), 9u) << "six shelf toys and three bucket toys";
  EXPECT_EQ(c->tutorialObj.get(), &toy(0).object());
  ASSERT_TRUE(c->hand && c->hand->object().activeSelf()) << "the hand drags the first toy";
  EXPECT_FALSE(broom()->activeSelf()) << "the broom waits until every toy is put away";
  EXPECT_EQ(dust(), room.tuning.dust) << "the floor is dusty under the toys";

  dragToy(0, placeOf(0));
  EXPECT_TRUE(toy(0).isConnected);
  EXPECT_EQ(c->objectsCount, 1);
  EXPECT_EQ(count("starsAt:40"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("effect:PuzzleSelect"), 1) << "the pick-up sound";
  EXPECT_EQ(braxPlays(), "ok");
  EXPECT_FALSE(c->hand->object().activeSelf()) << "the hand goes once the child has done it";
  frames(30);
  EXPECT_FALSE(placeShown(0)) << "its outline is gone under it";
  EXPECT_NEAR(eng::Vec2::distance(at(toy(0)), placeOf(0)), 0, 1e-4f) << "the toy sits on its place";

  // A toy put away does not come back into the finger.
  drag(placeOf(0), placeOf(0) + eng::Vec2{0, -2});
  EXPECT_NEAR(eng::Vec2::distance(at(toy(0)), placeOf(0)), 0, 1e-4f);
}

TEST_F(TidyUpPlay, AToyLetGoAwayFromItsPlaceGoesBackAndMayPulseAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const eng::Vec2 start = at(toy(1));
  // On the floor: back to where the drag began, with no fuss.
  dragToy(1, start + eng::Vec2{0.3f, 1.2f});
  EXPECT_FALSE(toy(1).isConnected);
  EXPECT_EQ(at(toy(1)), start);
  EXPECT_TRUE(toy(1).object().get<eng::Animator>()->enabled()) << "its hint pulse is on again";
  EXPECT_EQ(count("effect:DuckError"), 0);

  // Over another toy's outline: back as well, with the gentle cue and the words about shapes.
  dragToy(1, placeOf(0));
  EXPECT_FALSE(toy(1).isConnected);
  EXPECT_FALSE(toy(0).isConnected);
  EXPECT_EQ(at(toy(1)), start);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(count("narration:TidyUp&Clean_Shape"), 1);
  EXPECT_EQ(braxPlays(), "wrong");
  EXPECT_EQ(c->objectsCount, 0);
  EXPECT_TRUE(placeShown(0));

  // A shelf toy over the bucket is not a bucket toy.
  const int shelf = firstToy(false);
  dragToy(shelf, ::TidyUp::layout::kBucketMouthAt);
  EXPECT_FALSE(toy(shelf).isConnected);
  EXPECT_EQ(count("effect:DuckError"), 2);
}

// The place test must ask about the dropped toy itself: a place with another toy lying over it
// (or a bucket with some other toy in its mouth) does not take a toy let go on the floor.
TEST_F(TidyUpPlay, ToyIsNotAcceptedBecauseAnotherToyLiesOnItsPlace) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int shelf = firstToy(false);
  const int bucket = firstToy(true);
  ASSERT_GE(bucket, 0);
  int other = -1, otherBucket = -1;
  for (int i = 0; i < static_cast<int>(c->toys.size()); ++i) {
    if (i != shelf && i != bucket && other < 0 && !toy(i).isBucket) other = i;
    if (i != bucket && otherBucket < 0 && toy(i).isBucket) otherBucket = i;
  }
  ASSERT_GE(other, 0);
  ASSERT_GE(otherBucket, 0);
  // Two toys lie where others belong: one over the first shelf toy's outline, one in the bucket.
  toy(other).transform().setPosition(eng::Vec3{placeOf(shelf), 0});
  toy(otherBucket).transform().setPosition(eng::Vec3{::TidyUp::layout::kBucketMouthAt, 0});
  frames(3);
  ASSERT_TRUE(c->place(shelf)->inArea);
  ASSERT_TRUE(c->isBucket);

  for (int i : {shelf, bucket}) {
    SCOPED_TRACE(i);
    const eng::Vec2 start = at(toy(i));
    dragToy(i, start + eng::Vec2{0.4f, 0.4f});
    EXPECT_FALSE(toy(i).isConnected) << "let go on the floor, it goes back";
    EXPECT_EQ(at(toy(i)), start);
  }
  EXPECT_EQ(c->objectsCount, 0);
  EXPECT_EQ(count("starsAt:40"), 0);
}

TEST_F(TidyUpPlay, ABucketToyGoesInOverAnyPartOfTheBucketAndSitsOnItsOwnPlace) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<int> bucket;
  for (int i = 0; i < static_cast<int>(c->toys.size()); ++i)
    if (toy(i).isBucket) bucket.push_back(i);
  ASSERT_GE(bucket.size(), 3u);
  // The first let go on the second one's place, the second on the bucket's middle, the last
  // quickly (the finger lets go in the frame it arrives) on the place of the first, which is gone.
  dragToy(bucket[0], placeOf(bucket[1]));
  dragToy(bucket[1], ::TidyUp::layout::kBucketAt);
  dragToy(bucket[2], placeOf(bucket[0]), 0);
  frames(30);
  for (int i : bucket) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(toy(i).isConnected);
    EXPECT_NEAR(eng::Vec2::distance(at(toy(i)), placeOf(i)), 0, 1e-4f) << "each on its own place in the bucket";
    EXPECT_EQ(toy(i).object().get<eng::SpriteRenderer>()->sortingOrder, ::TidyUp::layout::kBucketInsideOrder)
        << "between the bucket's back and front";
  }
  EXPECT_EQ(c->objectsCount, 3);
  EXPECT_EQ(count("starsAt:40"), 3);
}

TEST_F(TidyUpPlay, AfterThreeQuietSecondsOneToyPulsesAndAPressStartsTheWaitAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  auto pulsing = [&] {
    int n = 0;
    for (int i = 0; i < static_cast<int>(c->toys.size()); ++i)
      if (toy(i).object().get<eng::Animator>()->currentState() == "GrowButtAnim") ++n;
    return n;
  };
  frames(static_cast<int>(60 * (c->hintTime - 0.5f)));
  EXPECT_EQ(pulsing(), 0);
  // A press and a let go on the floor start the wait again.
  dragToy(2, at(toy(2)) + eng::Vec2{0, 1});
  frames(static_cast<int>(60 * (c->hintTime - 0.5f)));
  EXPECT_EQ(pulsing(), 0);
  frames(60);
  EXPECT_EQ(pulsing(), 1) << "one toy, not all of them";
  EXPECT_FALSE(c->hint);
  frames(60 * 5);
  EXPECT_LE(pulsing(), 1);
  // Put-away toys never pulse; while a toy is held no hint comes.
  dragToy(0, placeOf(0));
  drag(at(toy(1)), at(toy(1)) + eng::Vec2{0, 1}, 12, static_cast<int>(60 * (c->hintTime + 1)), false);
  EXPECT_FALSE(c->canHint);
  EXPECT_EQ(pulsing(), 0);
  engine->input().release(screen(at(toy(1))));
  frames(1);
}

TEST_F(TidyUpPlay, TheBroomSweepsTheDustWithItsSoundAndGoesBackWhenLetGo) {
  narrationLengths["TidyUp&Clean_Sweep"] = 2;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  putAllAway();
  EXPECT_TRUE(c->allPlaced());
  EXPECT_EQ(count("narration:TidyUp&Clean_Sweep"), 1);
  // Brax cheers for the last toy, then says what the broom is for, then stands at ease.
  EXPECT_TRUE(framesUntil([&] { return braxPlays() == "talk"; }, 120));
  EXPECT_TRUE(framesUntil([&] { return braxPlays() == "idle"; }, 180));
  ASSERT_TRUE(broom()->activeSelf());
  ASSERT_TRUE(c->hand && c->hand->object().activeSelf()) << "the hand shows the sweep";
  const eng::Vec2 rest = c->broomStart.xy();

  // Held, it swishes and follows the finger; let go, it is silent and back against the wall.
  eng::Vec2 finger = rest;
  engine->input().press(screen(finger));
  frames(1);
  EXPECT_TRUE(c->broomPicked);
  EXPECT_EQ(count("loop:BroomSweep"), 1);
  const int before = dust();
  const eng::Vec2 grip = -::TidyUp::layout::kBristlesAt;
  moveFinger(finger, eng::Vec2{-4, -2.7f} + grip);
  moveFinger(finger, eng::Vec2{4, -2.7f} + grip, 30);
  EXPECT_LT(dust(), before) << "the bristles took dust away";
  EXPECT_GT(dust(), c->minPartWin);
  for (const eng::Particle& p : c->rubbish->particles())  // a clean stripe where the bristles went
    EXPECT_FALSE(p.position.x > -3.4f && p.position.x < 3.4f && std::abs(p.position.y + 2.7f) < 0.15f) << p.position.x << " " << p.position.y;
  EXPECT_NEAR(eng::Vec2::distance(broom()->transform().position().xy(), finger), 0, 0.05f);
  engine->input().release(screen(finger));
  frames(1);
  EXPECT_FALSE(c->broomPicked);
  EXPECT_EQ(count("stopSound"), 1);
  EXPECT_EQ(broom()->transform().position().xy(), rest);
  EXPECT_FALSE(c->gameFinished);

  // Pressed again, a single sound again.
  engine->input().press(screen(rest));
  frames(1);
  EXPECT_EQ(count("loop:BroomSweep"), 2);
  engine->input().release(screen(rest));
  frames(1);
  EXPECT_EQ(count("stopSound"), 2);
}

TEST_F(TidyUpPlay, TheCleanFloorWinsOnceWhileTheBroomIsStillHeld) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  putAllAway();
  eng::Vec2 finger = c->broomStart.xy();
  engine->input().press(screen(finger));
  frames(1);
  eng::log::clear();
  for (int round = 0; round < 6 && !c->hasFinish; ++round) sweepRows(finger);
  ASSERT_TRUE(c->hasFinish);
  EXPECT_LT(dust(), c->minPartWin);
  EXPECT_FALSE(c->hand) << "the hand went once the child swept for real";
  EXPECT_FALSE(c->gameFinished) << "the end waits half a second";
  frames(20);  // still held, still sweeping the last specks
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60));
  frames(10);
  int finishes = 0;
  for (const auto& line : eng::log::lines()) finishes += line.text == "FINISH";
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(c->victory);
  EXPECT_EQ(count("narration:TidyUp&Clean_End"), 1);
  EXPECT_EQ(count("standardStars:60"), 1);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_FALSE(c->broomPicked);
  EXPECT_EQ(broom()->transform().position(), c->broomStart);
  EXPECT_GE(count("stopSound"), 1) << "the broom's sound ends with the game";
  engine->input().release(screen(finger));
  frames(1);
}

// A toy put away slides onto where its place was, though the place itself is deleted at once;
// the developer's key puts the rest away on their places too.
TEST_F(TidyUpPlay, PlacePositionIsKeptAfterThePlaceIsDeleted) {
  engine->settings().developer = true;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  dragToy(0, placeOf(0) + eng::Vec2{0.3f, -0.3f});
  frames(2);
  ASSERT_FALSE(placeShown(0));
  frames(30);
  EXPECT_NEAR(eng::Vec2::distance(at(toy(0)), placeOf(0)), 0, 1e-4f);
  engine->input().pushKey(eng::Key::Space, true);
  frames(1);
  engine->input().pushKey(eng::Key::Space, false);
  frames(2);
  EXPECT_TRUE(c->allPlaced());
  EXPECT_TRUE(broom()->activeSelf());
  for (int i = 0; i < static_cast<int>(c->toys.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(placeShown(i));
    EXPECT_NEAR(eng::Vec2::distance(at(toy(i)), placeOf(i)), 0, 1e-4f);
  }
}

TEST_F(TidyUpPlay, TheTidyEverythingKeyIsADeveloperKeyOnly) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  engine->input().pushKey(eng::Key::Space, true);
  frames(1);
  engine->input().pushKey(eng::Key::Space, false);
  frames(2);
  EXPECT_EQ(c->objectsCount, 0);
  EXPECT_FALSE(broom()->activeSelf());
}

TEST_F(TidyUpPlay, ReplayLoadsTheRoomAfreshUnderItsOwnName) {
  engine->settings().developer = true;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  engine->input().pushKey(eng::Key::W, true);
  frames(1);
  engine->input().pushKey(eng::Key::W, false);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60));
  const eng::Ref<Controller> first(*c);
  c->Restart();
  ASSERT_TRUE(framesUntil([&] { return !first && controller(); }, 120));
  frames(2);
  EXPECT_EQ(activeName(), "TidyUp&Clean");
  Controller* again = controller();
  EXPECT_EQ(again->objectsCount, 0);
  EXPECT_FALSE(again->gameFinished);
  EXPECT_EQ(dust(), room.tuning.dust) << "a dusty floor again";
}

}  // namespace
