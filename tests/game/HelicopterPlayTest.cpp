// The helicopter flight played in the real scene: Heli's transition, a countdown the finger
// cannot skip, the hand showing "hold to climb", a finger held to climb and lifted to sink onto
// the meadow, the ceiling, the top of the sky that slows the world, gentle crashes into the
// windmills, cards that count and loop, the town's buildings changing out of sight, and the
// mountains that bring the finish and the win.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "games/Helicopter/Builds.h"
#include "games/Helicopter/FinishLoop.h"
#include "tests/game/HelicopterFixture.h"

namespace {

using test::Flight;
namespace H = ::Helicopter;

/// The helicopter's collider: its lowest and highest points.
float heliBottom(const Flight& f) { return f.heliAt().y - 0.05f - 0.425f; }
// The collider's centre lies 0.05 under the helicopter's position and reaches 0.425 each way: at y
// = 1 the top is 1.375 and the bottom 0.525.
float heliTop(const Flight& f) { return f.heliAt().y - 0.05f + 0.425f; }

TEST_F(Flight, OpensOnHelisTransitionThenTheCountdownThenTheHandShowsHoldToClimb) {
  // The content is changed before open(), because the scene is built from it while loading;
  // without windmills no crash can disturb what is measured here.
  content.windmills.clear();
  // With false, open() returns before play is pressed, so the transition is still up.
  Flight::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_EQ(GameTransition::characters, Characters::Heli);
  EXPECT_EQ(calls("narration:"), std::vector<std::string>{"narration:Helicopter_Transition"});
  EXPECT_NE(root().transitionBackground->child(0)->find("Flight(Clone)"), nullptr) << "Heli flying on the transition screen";
  const eng::Vec2 before = heliAt();
  frames(120);
  EXPECT_EQ(heliAt(), before) << "nothing falls before play";
  EXPECT_EQ(Parallax::speedScale, 0) << "the world stands still behind the transition";

  ASSERT_TRUE(pressPlayAndWait(*c));
  EXPECT_EQ(calls("narration:").back(), "narration:Helicopter_Instruction");
  // An exact match: the ramp to full speed must not have begun while the countdown runs.
  EXPECT_FLOAT_EQ(Parallax::speedScale, c->lowSpeed) << "the countdown at the low speed";
  // The countdown: a finger down does nothing.
  hold();
  frames(20);
  EXPECT_FALSE(c->pressed);
  EXPECT_NEAR(heliAt().y, H::kHeliStartY, 1e-4f);
  // Lifted before the flight starts, so that the hold() further down is a new press and not this
  // one carried on.
  lift();
  ASSERT_TRUE(framesUntil([c] { return c->flying(); }, 90));
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->object().activeInHierarchy());
  const float handFrom = c->hand->transform().position().y;
  // The hand may go away while this waits, so the reference is tested before its position is read
  // on each frame.
  EXPECT_TRUE(framesUntil([c, handFrom] { return c->hand && c->hand->transform().position().y > handFrom + 0.2f; }, 150))
      << "the hand presses and lifts a little: hold to climb";
  const float heldAt = heliAt().y;
  hold();
  frames(2);
  EXPECT_TRUE(c->pressed);
  EXPECT_FALSE(c->hand) << "the first press sends the hand away for good";
  frames(30);
  EXPECT_GT(heliAt().y, heldAt) << "holding climbs";
  EXPECT_GT(poseRotation(), 0) << "nose up while climbing";
}

TEST_F(Flight, HoldingClimbsToTheCeilingAndLettingGoSinksOntoTheMeadowWhereItRests) {
  content.windmills.clear();  // the meadow alone
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  hold();
  // Starts below any height the flight reaches, so the first frame replaces it. Keeping the
  // highest of 480 frames also catches a single frame of overshoot, which the last position alone
  // would hide.
  float highest = -10;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    highest = std::max(highest, heliTop(*this));
  }
  EXPECT_LE(highest, H::kViewTop + 0.02f) << "the ceiling keeps the helicopter in view";
  EXPECT_GT(highest, H::kTopSkyFrom) << "held long enough, it reaches the top of the sky";
  lift();
  // The same in reverse: a start above the view, then the lowest point of the whole descent, so
  // sinking through the floor and coming back would show.
  float lowest = 10;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    lowest = std::min(lowest, heliBottom(*this));
  }
  EXPECT_GE(lowest, H::kGroundTop - 0.05f) << "the floor stops it: it never leaves the bottom of the screen";
  EXPECT_NEAR(heliBottom(*this), H::kGroundTop, 0.05f) << "resting on the meadow";
  // The right height could also be a bounce caught in passing; a speed near zero shows that it has
  // come to rest.
  EXPECT_NEAR(heliSpeed(), 0, 0.05f);
  EXPECT_EQ(c->crashes, 0) << "the ground is no crash";
  // It lifts off the ground again.
  hold();
  frames(40);
  EXPECT_GT(heliBottom(*this), H::kGroundTop + 0.3f);
}

TEST_F(Flight, EveryPressClimbsAtTheImpulseSpeedAndASecondFingerDoesNothing) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  frames(60);  // falling
  // The fall must be real for the next check to mean something: an impulse merely added to a fall
  // of more than 0.5 would come out over 0.5 short, outside the 0.4 allowed. The press has to
  // replace the speed.
  ASSERT_LT(heliSpeed(), -0.5f);
  hold();
  frames(1);
  EXPECT_NEAR(heliSpeed(), c->heliImpulseForce, 0.4f) << "a press stops the fall and climbs at once";
  // Called directly, with no lift between, to stand for the second finger. Thirty frames later the
  // speed must be above the impulse speed, so the held climb went on.
  c->StartUp();  // a press while one is held
  frames(30);
  const float climbing = heliSpeed();
  EXPECT_GT(climbing, c->heliImpulseForce) << "held, it climbs faster";
  lift();
  frames(60);
  hold();
  frames(1);
  EXPECT_NEAR(heliSpeed(), c->heliImpulseForce, 0.4f) << "every new press starts at the impulse speed";
}

TEST_F(Flight, AWindmillIsAGentleCrashTheWorldSlowsTheHelicopterBlinksAndASecondTouchIsIgnored) {
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  frames(90);  // up to full speed
  H::WindMill* mill = windmillInView();
  ASSERT_NE(mill, nullptr);
  // The hub is read at this moment because the windmill moves with the scenery; the following
  // frames let the physics notice the touch.
  placeHeli(hubOf(*mill));
  frames(2);
  EXPECT_EQ(c->crashes, 1);
  EXPECT_TRUE(c->heliInvencible);
  EXPECT_EQ(count("effect:HeliBump"), 1);
  EXPECT_LT(Parallax::speedScale, 0.6f) << "the world slows";
  EXPECT_EQ(pilotPlays(), "wrong") << "Heli shakes her head";
  EXPECT_EQ(c->heliAnim->state().current(0), "hit");
  EXPECT_FALSE(c->endPopUp->activeSelf()) << "no game over";
  // It blinks, and touching the windmill again meanwhile is nothing.
  bool dimmed = false;
  // Blinking goes back and forth, so one sample could fall on a fully shown frame; twenty are
  // taken and one dimmed frame is enough.
  for (int i = 0; i < 20; ++i) {
    frames(1);
    dimmed = dimmed || c->pilot->color.a < 1;
  }
  EXPECT_TRUE(dimmed);
  // Taken clear of the windmill first, so that coming back is a new touch and not the old one
  // continuing. The return comes about 28 frames after the first hit, while the blinking still
  // protects.
  placeHeli({heliAt().x, 2.5f});
  frames(3);
  placeHeli(hubOf(*mill));
  frames(3);
  EXPECT_EQ(c->crashes, 1) << "safe while blinking";
  frames(60);
  EXPECT_FALSE(c->heliInvencible);
  EXPECT_EQ(c->pilot->color.a, 1) << "shown again";
  EXPECT_GT(Parallax::speedScale, 0.95f) << "back to full speed";
}

TEST_F(Flight, ACardCountsBurstsAndLoopsTheHelicopterAndAHiddenCardCannotBeCaught) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  H::Card* card = cardInView();
  ASSERT_NE(card, nullptr);
  Parallax::isMoving = false;  // the world stands, so no other card comes by while it loops
  // Read after the scenery has been stopped, so the card is still at this point when the
  // helicopter arrives.
  placeHeli(card->transform().position().xy());
  frames(2);
  EXPECT_EQ(c->cardsCont, 1);
  EXPECT_EQ(c->cardsNumber->text, "1");
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("starsAt:50"), 1);
  EXPECT_FALSE(card->shown());
  EXPECT_EQ(pilotPlays(), "ok");
  frames(10);
  EXPECT_GT(c->loopAngle(), 0) << "looping";
  // Leaves the card's place and returns, for a fresh overlap; the caught card is hidden but its
  // object remains, so its position can still be read.
  placeHeli({heliAt().x, -2});
  frames(3);
  placeHeli(card->transform().position().xy());
  frames(3);
  EXPECT_EQ(c->cardsCont, 1) << "a card caught is gone";
  frames(60);
  EXPECT_EQ(c->loopAngle(), 0) << "the loop is over";
}

TEST_F(Flight, TheTopOfTheSkySlowsTheWorldToACrawlNeverStillAndComingDownSpeedsItUp) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  frames(90);
  hold();
  // Waits until the collider's top is 0.05 past the line, and later 0.1 below it on the way down,
  // so neither check hangs on a position right at the edge.
  ASSERT_TRUE(framesUntil([this] { return heliTop(*this) > H::kTopSkyFrom + 0.05f; }, 60 * 6));
  frames(60 * 2);
  EXPECT_GT(Parallax::speedScale, 0) << "crawling, never still";
  EXPECT_LT(Parallax::speedScale, 0.05f);
  // Three seconds in the top of the sky by now, and the warning must still have been spoken just
  // once.
  frames(60);
  EXPECT_EQ(count("narration:Helicopter_TooHigh"), 1) << "Heli says to fly lower";
  lift();
  ASSERT_TRUE(framesUntil([this] { return heliTop(*this) < H::kTopSkyFrom - 0.1f; }, 60 * 3));
  frames(70);
  EXPECT_GT(Parallax::speedScale, 0.95f);
  EXPECT_EQ(c->crashes, 0);
}

TEST_F(Flight, BuildingsTakeNewPicturesOutOfSightAndAPictureDiffersFromTheFourBeforeIt) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // A building takes its picture as it comes round (and may happen to take the one it had six
  // buildings ago), so the pictures are read at the moment each building changes.
  std::vector<std::string> seen;
  auto buildings = all<H::Builds>("City(Clone)/Buildings");
  ASSERT_GE(buildings.size(), 6u);
  // Last frame's hasChange for each building: a picture is noted only on the frame the flag turns
  // on, so a flag that stays up for several frames counts once.
  std::vector<bool> changing(buildings.size(), false);
  const int before = c->buildsCont;
  for (int f = 0; f < 60 * 30; ++f) {
    frames(1);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
      const bool now = buildings[i]->hasChange;
      if (now && !changing[i]) {
        auto* sr = buildings[i]->get<eng::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        seen.push_back(sr->sprite);
        // The building's left edge must lie beyond the right edge of the screen, so no part of it
        // shows as the picture changes.
        EXPECT_GT(sr->bounds().x, eng::Camera::main()->screenToWorld({1334, 0}).x) << "a building changes out of sight";
      }
      changing[i] = now;
    }
  }
  // Five is the least that gives one picture four others before it to be compared with.
  ASSERT_GE(seen.size(), 5u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_FALSE(seen[i].empty()) << "building " << i;
    // The second bound keeps the first few inside the list: picture 2 is compared with 1 and 0,
    // picture 7 with 6, 5, 4 and 3.
    for (std::size_t k = 1; k <= 4 && k <= i; ++k) EXPECT_NE(seen[i], seen[i - k]) << "building " << i;
  }
  EXPECT_EQ(c->buildsCont - before, static_cast<int>(seen.size())) << "every building that came round is counted";
}

TEST_F(Flight, TheMountainsBringTheFinishTheWindmillsGoTheStormEndsAndTheFlightSettlesToAWin) {
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(framesUntil([c] { return c->finishStarted(); }, 60 * 90)) << "the mountains never came round";
  EXPECT_TRUE(c->victory);
  EXPECT_FALSE(engine->scenes().active()->find("City(Clone)/Objects")->activeSelf()) << "the windmills are gone";
  EXPECT_TRUE(engine->scenes().active()->find("City(Clone)/Buildings/A/Mountains/Home")->get<eng::SpriteRenderer>()->enabled())
      << "Heli's home comes into view";
  EXPECT_NEAR(c->progressBar->Fill(), 1, 0.01f) << "the bar is full at the last building before the finish";
  EXPECT_FALSE(c->gameFinished) << "eight more seconds of flight";
  hold();  // a finger down as the settling begins
  // gameFinished marks the start of the settling and ended() its close, so the two are awaited in
  // turn, with ended() still false in between.
  ASSERT_TRUE(framesUntil([c] { return c->gameFinished; }, 60 * 9));
  EXPECT_FALSE(c->ended());
  ASSERT_TRUE(framesUntil([c] { return c->ended(); }, 60 * 4));
  EXPECT_NEAR(heliAt().y, 0, 0.05f) << "settled in the middle of the sky";
  EXPECT_NEAR(poseRotation(), 0, 0.5f) << "level";
  EXPECT_FALSE(Parallax::isMoving) << "the world at rest";
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("narration:Helicopter_End"), 1);
  EXPECT_EQ(count("endColor:5"), 1) << "the closing scene's neutral pop-up with the five friends' celebration";
  EXPECT_TRUE((*profile.puzzleLock)[38]);
  EXPECT_FALSE((*profile.puzzleLock)[39]);
  // rfind from position 0 matches only names that begin with "Building"; of those, only the ones
  // whose left edge is past x = 9 are checked.
  for (auto* b : all<eng::SpriteRenderer>("City(Clone)/Buildings/B"))
    if (b->object().name().rfind("Building", 0) == 0 && b->bounds().x > 9) {
      EXPECT_TRUE(b->sprite.empty()) << "buildings come back empty";
    }
  // The finger put down before the settling has not been lifted, so a press that still drove the
  // helicopter would show as drift over these two seconds.
  const eng::Vec2 at = heliAt();
  frames(120);
  EXPECT_NEAR(heliAt().y, at.y, 0.01f) << "the helicopter hovers at the end, the finger still down";
  lift();
  // Continue: the closing scene ends the chapter.
  c->GoSubMenu();
  frames(3);
  // Compares the whole list, so a second win recorded for the same flight would fail too.
  EXPECT_EQ(wins, std::vector<std::string>{"Helicopter:1"});
  EXPECT_EQ(activeName(), "Menu");
}

TEST_F(Flight, ReplayLoadsTheFlightAgainFromItsStart) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // Ends the flight as won straight away, without flying it, since only the replay matters here.
  c->End(true);
  frames(2);
  c->Restart();
  frames(3);
  // Looked up again because the scene was loaded anew; c belongs to the flight before and must not
  // be used from here on.
  Flight::Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->ended());
  EXPECT_FALSE(again->transitionMode) << "a won scene replays without its transition";
  EXPECT_EQ(again->cardsCont, 0);
  EXPECT_TRUE(Parallax::isMoving) << "the new flight's scenery moves";
}

}  // namespace
