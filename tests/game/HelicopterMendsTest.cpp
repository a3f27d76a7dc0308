// The faults of the flight as first written, each pinned in the real scene: the finish that
// began again at every later pass of the mountains (and so ended the game twice), the building
// draw that never ended with too few pictures and divided by zero with no count to reach, the
// bar that stood empty (a whole-number division), the crash that left the running speed ramp
// fighting its own, and the loop that threw the tilt away.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "games/Helicopter/FinishLoop.h"
#include "tests/game/HelicopterFixture.h"

namespace {

using test::Flight;
namespace H = ::Helicopter;

eng::Collider2D& respawnZone(eng::Engine& e) { return *e.scenes().active()->find("Respawn")->get<eng::Collider2D>(); }

TEST_F(Flight, TheFinishBeginsOnceHoweverOftenTheMountainsComeRoundAgain) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  auto* mountains = engine->scenes().active()->find("City(Clone)/Buildings/A/Mountains")->get<H::FinishLoop>();
  ASSERT_NE(mountains, nullptr);
  // The mountains pass the wrap zone, as they do every lap, three times more than it takes.
  for (int pass = 0; pass < c->mountainLoop + 3; ++pass) {
    mountains->onTriggerEnter(respawnZone(*engine));
    frames(30);
  }
  EXPECT_TRUE(c->finishStarted());
  ASSERT_TRUE(framesUntil([c] { return c->ended(); }, 60 * 13));
  frames(60 * 12);  // long enough for a second finish to end the game again
  EXPECT_EQ(count("narration:Helicopter_End"), 1) << "the game ended once";
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[38]);
  EXPECT_FALSE((*profile.puzzleLock)[39]) << "one win opens one picture";
}

struct BuildDraw {
  int pictures, ring, maxBuilds;
  float barAfterTwo;  ///< the bar once two buildings came before the third
};

TEST_F(Flight, FewBuildingPicturesStillGiveAPictureEveryTimeAndNoCountToReachShowsTheBarFull) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Parallax::isMoving = false;  // no building of the scene comes round meanwhile
  const std::vector<std::string> pictures = c->levelBuilds;
  ASSERT_GE(pictures.size(), 5u);
  // Pictures fewer than the ring (drawing until one is not among the last ones never ended),
  // no ring at all, and no count to reach (a division by zero).
  for (const BuildDraw& d : {BuildDraw{1, 4, 6, 2.f / 6}, BuildDraw{2, 4, 6, 2.f / 6}, BuildDraw{4, 4, 3, 2.f / 3},
                             BuildDraw{5, 0, 4, 0.5f}, BuildDraw{3, 4, 0, 1.f}, BuildDraw{8, 4, -2, 1.f}}) {
    SCOPED_TRACE(testing::Message() << d.pictures << " pictures, ring " << d.ring << ", maxBuilds " << d.maxBuilds);
    c->levelBuilds.assign(pictures.begin(), pictures.begin() + d.pictures);
    c->maxBuildsInCam = d.ring;
    c->currBuilds.assign(static_cast<std::size_t>(d.ring), 0);
    c->buildsSpawns = 0;
    c->buildsCont = 0;
    c->maxBuilds = d.maxBuilds;
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(c->GetBuild());
    frames(40);  // the bar's animation
    EXPECT_NEAR(c->progressBar->Fill(), d.barAfterTwo, 1e-3f);
    for (int i = 0; i < 17; ++i) drawn.push_back(c->GetBuild());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_FALSE(drawn[i].empty()) << "building " << i;
      // As different as the pictures allow: never the one just before, with two or more.
      if (d.pictures >= 2 && d.ring > 0 && i > 0) {
        EXPECT_NE(drawn[i], drawn[i - 1]) << "building " << i;
      }
    }
  }
  EXPECT_TRUE(eng::log::contains("building pictures for a town that shows 5 different ones in a row")) << "the thin pool is said";
}

TEST_F(Flight, TheBarShowsARealShareOfTheBuildingsCountedBeforeEachOne) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Parallax::isMoving = false;  // no building of the scene comes round meanwhile
  c->buildsCont = 0;
  c->maxBuilds = 4;
  for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f}) {
    c->GetBuild();
    frames(40);
    EXPECT_NEAR(c->progressBar->Fill(), share, 1e-3f) << "after building " << c->buildsCont;
  }
}

TEST_F(Flight, ACrashStopsTheSpeedRampThatIsRunningSoOneRampBringsTheWorldBackUp) {
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  frames(25);  // the start's ramp to full speed is under way
  ASSERT_TRUE(c->isRoutineRunning);
  ASSERT_GT(Parallax::speedScale, c->lowSpeed + 0.1f);
  H::WindMill* mill = windmillInView();
  ASSERT_NE(mill, nullptr);
  placeHeli(hubOf(*mill));
  ASSERT_TRUE(framesUntil([c] { return c->crashes == 1; }, 5));
  std::vector<float> speeds;
  for (int i = 0; i < 70; ++i) {
    speeds.push_back(Parallax::speedScale);
    if (i < 55) {
      EXPECT_TRUE(c->isRoutineRunning) << "frame " << i << ": the crash's ramp runs";
    }
    frames(1);
  }
  EXPECT_NEAR(speeds.front(), c->lowSpeed, 0.03f) << "the crash slows the world at once";
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_GE(speeds[i], speeds[i - 1] - 1e-5f) << "frame " << i << ": one ramp, rising";
  EXPECT_GT(speeds.back(), 0.97f);
}

TEST_F(Flight, LetGoAtTheCeilingTheHelicopterSinksEvenWhenItsBodyHadDozedOff) {
  content.windmills.clear();
  content.cards.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  Parallax::isMoving = false;
  // Pressed against the ceiling the body stands still and now and then falls asleep for a frame
  // before the next push wakes it; a finger lifted on that frame left it hanging up there. Every
  // moment of that half-second cycle is tried.
  for (int held = 30; held <= 64; ++held) {
    SCOPED_TRACE(testing::Message() << held << " frames held at the ceiling");
    placeHeli({heliAt().x, H::kViewTop - 0.5f});
    hold();
    frames(held);
    lift();
    const float top = heliAt().y;
    frames(20);
    EXPECT_LT(heliAt().y, top - 0.1f) << "it sinks once the finger is up";
  }
  EXPECT_EQ(c->crashes, 0);
}

TEST_F(Flight, TheLoopTurnsTheTiltedHelicopterRoundInsteadOfThrowingTheTiltAway) {
  content.windmills.clear();
  Flight::Controller* c = open();
  ASSERT_NE(c, nullptr);
  hold();
  frames(30);  // climbing, nose up
  ASSERT_GT(poseRotation(), 5);
  H::Card* card = cardInView();
  ASSERT_NE(card, nullptr);
  placeHeli(card->transform().position().xy());
  c->heliRB->setVelocity({0, 2});
  ASSERT_TRUE(framesUntil([c] { return c->loopAngle() > 0; }, 5));
  int turned = 0;
  for (int i = 0; i < 60 && c->loopAngle() > 0; ++i) {
    const float tilt = c->TiltFor(heliSpeed());
    float expected = std::fmod(tilt + c->loopAngle() + 540.f, 360.f) - 180.f;
    float diff = std::fmod(std::abs(poseRotation() - expected), 360.f);
    diff = std::min(diff, 360 - diff);
    EXPECT_LT(diff, 3.f) << "frame " << i << ": the tilt " << tilt << " and the loop " << c->loopAngle() << " together";
    if (std::abs(tilt) > 3) ++turned;
    frames(1);
  }
  EXPECT_GT(turned, 10) << "the helicopter was tilted through the loop";
  frames(2);
  EXPECT_NEAR(poseRotation(), c->TiltFor(heliSpeed()), 3) << "after the loop, the tilt alone";
}

}  // namespace
