// The sleepy sheep played in the real scene, as a child plays it: a finger taps the sky (or
// the space key is pressed) as the sheep comes up to the fence. What the child would see and
// hear is checked: the sheep's flight and its animations, Suvi asleep or awake, the lose panel
// and its button, the stars of the sky, the sounds, and the end.
#include "tests/game/SleepSheepFixture.h"

namespace {

namespace course = SleepSheep::course;

class SleepSheepPlay : public test::SleepSheep {};

TEST_F(SleepSheepPlay, TheFirstSheepWaitsThenTheHandTapsWhenItIsTimeToJump) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(suviPlays(), "falling_sleep");
  frames(1);
  EXPECT_EQ(c->nanaTime, 20.f) << "the lullaby's length from its clip, from the first frame of play";
  frames(60 * 3);
  EXPECT_FALSE(sheep().started) << "the sheep waits while the instruction is said";
  EXPECT_EQ(suviPlays(), "sleep");
  ASSERT_TRUE(waitForRun(60 * 2));
  EXPECT_EQ(sheepPlays(), "run");
  EXPECT_NEAR(speed(), course::speedOf(static_cast<float>(content.tuning.firstforce)), 0.05f);

  // The hand appears as the sheep sets off, and its first tap falls at the best moment to jump.
  ASSERT_TRUE(framesUntil([&] { return c->hand && c->hand->object().activeSelf(); }, 60));
  const float best = course::bestTakeOffFront(static_cast<float>(content.tuning.firstforce), sheep().jumpForce);
  std::optional<float> tappedAt;
  c->hand->object().get<eng::Animator>()->eventFired.subscribe(this, [&](const eng::AnimationEvent& e) {
    if (e.name == "Click" && !tappedAt) tappedAt = front();
  });
  ASSERT_TRUE(framesUntil([&] { return tappedAt.has_value(); }, 60 * 2));
  // The finger of the hand is down 0.15 s into its tap.
  EXPECT_NEAR(*tappedAt + speed() * 0.15f, best, 0.25f) << "the hand taps when the sheep's nose is where a jump clears the fence";
  EXPECT_FALSE(c->firstTime);

  // The child taps with the hand: the sheep flies over, and the hand goes for good past the fence.
  tapSky();
  EXPECT_TRUE(sheep().jumping);
  EXPECT_EQ(sheepPlays(), "jump");
  EXPECT_EQ(count("effect:SheepBoing"), 1);
  ASSERT_TRUE(framesUntil([&] { return !c->hand; }, 60 * 2)) << "the hand is deleted at the finish";
  ASSERT_TRUE(framesUntil([&] { return !sheep().jumping; }, 60 * 2));
  EXPECT_FALSE(c->dead);
  EXPECT_EQ(sheep().cleared, 1);
  EXPECT_EQ(count("starsAt:50"), 1) << "the good jump's stars";
  EXPECT_EQ(count("effect:ScorePoints"), 1) << "and the reward sound";
  EXPECT_EQ(sheepPlays(), "land");
}

// Whatever the speed a run draws, a tap at the middle of its moment carries the sheep over.
TEST_F(SleepSheepPlay, EverySpeedOfTheRangeCanBeJumped) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(waitForNextRun());
  for (int force : {content.tuning.minforce, (content.tuning.minforce + content.tuning.maxforce) / 2, content.tuning.maxforce - 1}) {
    SCOPED_TRACE(force);
    sheep().rb->setVelocity({course::speedOf(static_cast<float>(force)), 0});
    const int cleared = sheep().cleared;
    ASSERT_TRUE(jumpAtBest());
    ASSERT_TRUE(waitForNextRun());
    EXPECT_FALSE(c->dead);
    EXPECT_EQ(sheep().cleared, cleared + 1);
  }
  EXPECT_EQ(count("effect:SheepBaa"), 0);
}

TEST_F(SleepSheepPlay, RunningIntoTheFenceWakesSuviAndTheButtonStartsTheLullabyAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(waitForRun());
  callLog.clear();
  ASSERT_TRUE(framesUntil([&] { return c->dead; }, 60 * 4)) << "no tap: the sheep runs into the fence";
  EXPECT_LT(front(), course::kFenceX);
  EXPECT_EQ(sheepPlays(), "hit");
  EXPECT_NEAR(speed(), 0, 0.01f);
  EXPECT_TRUE(losePanelShown());
  EXPECT_EQ(count("effect:SheepBaa"), 1);
  EXPECT_EQ(count("effect:FenceBump"), 1);
  EXPECT_EQ(count("stop:1"), 1) << "the lullaby stops";
  EXPECT_EQ(count("narration:SleepSheep_Wake"), 1) << "the voice says what happened and what to press";
  EXPECT_FALSE(c->hand->object().activeSelf()) << "no hand over the lose panel";
  frames(12);
  EXPECT_EQ(suviPlays(), "wake");

  // Taps on the meadow do nothing now; the lullaby's time stands still.
  const float heard = c->ownTimer;
  tapSky();
  pressKey(eng::Key::Space);
  EXPECT_EQ(count("effect:SheepBoing"), 0);
  frames(60);
  EXPECT_EQ(c->ownTimer, heard);

  callLog.clear();
  tapUi(*c->sheepLose->find("Card/Retry"));
  EXPECT_FALSE(losePanelShown());
  EXPECT_FALSE(c->dead);
  EXPECT_EQ(count("background:Lullaby"), 1) << "the lullaby from its beginning";
  EXPECT_EQ(count("effect:SheepBoing"), 0) << "the press on the button is no jump";
  EXPECT_LT(c->ownTimer, 0.1f);
  EXPECT_EQ(suviPlays(), "falling_sleep");
  EXPECT_LT(sheep().transform().position().x, -6.f) << "a new sheep comes in from the left";
  frames(2);
  EXPECT_GE(speed(), course::speedOf(static_cast<float>(content.tuning.minforce)) - 0.01f);
  EXPECT_LT(speed(), course::speedOf(static_cast<float>(content.tuning.maxforce)));
  EXPECT_TRUE(c->firstTime) << "the first sheep never got over: the hand shows the tap again";
  ASSERT_TRUE(framesUntil([&] { return c->hand->object().activeSelf(); }, 60 * 3));
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(framesUntil([&] { return !c->hand; }, 60 * 3));
  EXPECT_FALSE(c->dead);
}

TEST_F(SleepSheepPlay, TappingInTheAirDoesNothingAndTheFenceOpensOnlyUntilTheLanding) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(waitForRun());
  // An early jump, far before the fence: the sheep lands before it, the fence closes again.
  ASSERT_TRUE(waitForFront(-3.8f));
  tapSky();
  ASSERT_TRUE(sheep().jumping);
  for (const auto& k : sheep().col) EXPECT_FALSE(k->enabled());
  frames(10);
  tapSky();
  pressKey(eng::Key::Space);
  EXPECT_EQ(count("effect:SheepBoing"), 1) << "one jump: the taps in the air do nothing";
  ASSERT_TRUE(framesUntil([&] { return !sheep().jumping; }, 60 * 2));
  for (const auto& k : sheep().col) EXPECT_TRUE(k->enabled());
  EXPECT_LT(front(), course::kFenceX - course::kFenceHalfWidth) << "it landed before the fence";
  // A second jump, pressed with the space key, in time: over it goes.
  const float force = speed() / eng::Time::kFixedStep;
  ASSERT_TRUE(waitForFront(course::bestTakeOffFront(force, sheep().jumpForce)));
  pressKey(eng::Key::Space);
  ASSERT_TRUE(sheep().jumping);
  ASSERT_TRUE(waitForNextRun());
  EXPECT_FALSE(c->dead);
  EXPECT_EQ(count("effect:SheepBoing"), 2);
}

TEST_F(SleepSheepPlay, EachRunComesWithANewSpeedAndAnotherSheep) {
  lengths["Lullaby"] = 60;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<std::size_t> looksSeen = {sheep().look()};
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(jumpAtBest());
    ASSERT_TRUE(waitForNextRun()) << "dead " << c->dead << " at " << front() << " speed " << speed();
    EXPECT_NEAR(sheep().transform().position().x, course::kSpawnX, 0.2f);
    frames(2);
    const float force = speed() / eng::Time::kFixedStep;
    EXPECT_GE(force, content.tuning.minforce - 0.5f);
    EXPECT_LT(force, content.tuning.maxforce - 0.5f) << "one push a run, from the range";
    EXPECT_NE(sheep().look(), looksSeen.back()) << "never the same sheep twice in a row";
    looksSeen.push_back(sheep().look());
  }
  EXPECT_FALSE(c->dead);
  EXPECT_FALSE(c->gameFinished) << "the lullaby is still playing";
}

TEST_F(SleepSheepPlay, StarsComeOutWithTheLullabyAndGoOutWhenItStartsAgain) {
  lengths["Lullaby"] = 12;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ::SleepSheep::NightSky& sky = *c->sky;
  EXPECT_EQ(sky.lit(), 0);
  ASSERT_TRUE(jumpAtBest());
  frames(60 * 3);
  EXPECT_GT(sky.lit(), 0);
  EXPECT_LT(sky.lit(), static_cast<int>(sky.stars.size()));
  ASSERT_TRUE(framesUntil([&] { return c->dead; }, 60 * 8)) << "the next sheep is not jumped";
  const int lit = sky.lit();
  frames(60);
  EXPECT_EQ(sky.lit(), lit) << "no more stars while Suvi is awake";
  tapUi(*c->sheepLose->find("Card/Retry"));
  frames(2);
  EXPECT_EQ(sky.lit(), 0);
}

// The whole road to the end: the lullaby plays to its end, the next sheep home brings the hush,
// then the pop-up of the chapter's closing scene.
TEST_F(SleepSheepPlay, AfterTheLullabyTheNextSheepHomeEndsTheGameWithAHush) {
  lengths["Lullaby"] = 9;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  callLog.clear();
  while (!c->ending()) {
    ASSERT_LT(sheep().runs, 6) << "the lullaby is long over";
    ASSERT_TRUE(jumpAtBest());
    const int runs = sheep().runs;
    ASSERT_TRUE(framesUntil([&] { return c->ending() || sheep().runs > runs; }, 60 * 8));
  }
  EXPECT_TRUE(c->victory);
  EXPECT_EQ(count("stop:1"), 1) << "the lullaby is over";
  EXPECT_EQ(count("effect:Hush"), 1);
  EXPECT_FALSE(c->gameFinished);
  frames(60);
  EXPECT_FALSE(c->gameFinished) << "the hush is heard whole first";
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60));
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("standardStars:60"), 1);
  EXPECT_EQ(count("narration:SleepSheep_End"), 1);
  EXPECT_EQ(count("endColor:5"), 1) << "a closing scene celebrates with all five friends";
  EXPECT_TRUE((*profile.puzzleLock)[18]) << "the scene's first jigsaw flag";
  EXPECT_EQ(suviPlays(), "sleep") << "Suvi sleeps on";
  // Behind the pop-up the meadow takes no more jumps.
  const int boings = count("effect:SheepBoing");
  tapSky();
  pressKey(eng::Key::Space);
  EXPECT_EQ(count("effect:SheepBoing"), boings);
}

TEST_F(SleepSheepPlay, ALossAfterTheLullabyMeansTheWholeLullabyAgain) {
  lengths["Lullaby"] = 5;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(framesUntil([&] { return c->victory; }, 60 * 6)) << "the lullaby ends while the first sheep runs";
  ASSERT_TRUE(framesUntil([&] { return c->dead; }, 60 * 6)) << "and the sheep runs into the fence";
  tapUi(*c->sheepLose->find("Card/Retry"));
  EXPECT_FALSE(c->victory);
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(waitForNextRun());
  EXPECT_FALSE(c->ending()) << "a sheep home before the lullaby's end starts a new run";
  EXPECT_EQ(count("effect:Hush"), 0);
}

TEST_F(SleepSheepPlay, ReplayLoadsTheMeadowAfresh) {
  lengths["Lullaby"] = 2;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 10));
  eng::Ref<eng::Scene> before(*engine->scenes().active());
  tapUi(*c->endPopUp->find("Panel/Replay"));
  frames(3);
  EXPECT_EQ(activeName(), "SleepSheep");
  EXPECT_FALSE(before) << "a new scene";
  Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->gameFinished);
  EXPECT_FALSE(again->victory);
}

// ---- the faults mended ----

// The guidance (the lullaby's length, then the first run after the wait) starts once, however
// many frames the tutorial stays due.
TEST_F(SleepSheepPlay, GuidanceRoutineStartsOnceWhileTheTutorialIsDue) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  frames(60 * 3);
  EXPECT_TRUE(c->firstTime);
  EXPECT_EQ(count("length:Lullaby"), 1) << "the lullaby's length is looked up once";
  ASSERT_TRUE(waitForRun());
  frames(60);
  EXPECT_EQ(count("length:Lullaby"), 1);
}

// The sheep has two colliders (its body and its head): both enter every area, one after the
// other or in the same step. A run must end once, and the game too.
TEST_F(SleepSheepPlay, ASheepWithTwoCollidersEndsEachRunAndTheGameOnce) {
  lengths["Lullaby"] = 30;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(sheep().object().getAll<eng::Collider2D>().size(), 2u);
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(waitForNextRun());
  frames(3);
  EXPECT_EQ(sheep().runs, 2) << "one new run";
  const float force = speed() / eng::Time::kFixedStep;
  EXPECT_LT(force, content.tuning.maxforce - 0.5f) << "one push, not two";
  EXPECT_EQ(count("starsAt:50"), 1) << "one burst of stars for one jump";

  c->ownTimer = c->nanaTime;  // the lullaby is over
  ASSERT_TRUE(jumpAtBest());
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 10));
  frames(60 * 3);
  EXPECT_EQ(count("effect:Hush"), 1);
  EXPECT_EQ(count("stars:300"), 1) << "one end";
  EXPECT_EQ(count("narration:SleepSheep_End"), 1);
}

// Without a lullaby to measure, the game still lasts a lullaby's time: not over at once.
TEST_F(SleepSheepPlay, NoLullabyStillLastsTheDefaultLength) {
  struct Case {
    const char* what;
    bool named;
    const char* logged;
  };
  lengths.erase("Lullaby");
  startGame();
  for (const Case k : {Case{"no lullaby set", false, "no lullaby is set"}, Case{"a clip that is not there", true, "cannot be read"}}) {
    SCOPED_TRACE(k.what);
    eng::log::clear();
    callLog.clear();
    ManagerScenes::LoadScene(9);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (!k.named) c->backgroundSound = {};
    ASSERT_TRUE(pressPlayAndWait(*c));
    frames(2);
    EXPECT_EQ(c->nanaTime, content.tuning.lullabySeconds);
    EXPECT_TRUE(eng::log::contains(k.logged));
    EXPECT_FALSE(c->victory) << "the game is not over at its start";
    frames(60 * 10);
    EXPECT_FALSE(c->victory);
  }
}

// The developer's win key, then a sheep arriving home after the lullaby's end: one end only.
TEST_F(SleepSheepPlay, AWinByTheDeveloperKeyIsNotEndedAgainByTheSheep) {
  engine->settings().developer = true;
  lengths["Lullaby"] = 3;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(jumpAtBest());
  pressKey(eng::Key::W);
  ASSERT_TRUE(c->gameFinished);
  frames(60 * 6);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("effect:Hush"), 0);
}

TEST_F(SleepSheepPlay, SpaceIsTheChildsKeyButWinningAndSkippingAreTheDevelopers) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  pressKey(eng::Key::S);
  EXPECT_TRUE(c->transitionMode) << "S skips only with --dev";
  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForRun());
  pressKey(eng::Key::W);
  EXPECT_FALSE(c->gameFinished) << "W wins only with --dev";
  pressKey(eng::Key::Space);
  EXPECT_TRUE(sheep().jumping) << "space jumps without --dev";
}

}  // namespace
