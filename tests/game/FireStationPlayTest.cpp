// The fire station played in the headless engine through the pointer: the hint, right and
// wrong pipes with what the child sees and hears, the tangles of a game, its end, and the
// mended faults.
#include <set>

#include "engine/core/Log.h"
#include "games/FireStation/StationLayout.h"
#include "tests/game/FireStationFixture.h"

namespace {

using FireStationPlay = test::FireStation;
using ::FireStation::Tube;

TEST_F(FireStationPlay, TheHandTapsTheRightPipeOfTheFirstTangleAndGoesWithTheSecond) {
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->ShownHose());
  EXPECT_TRUE(c->canSelect);
  ASSERT_TRUE(c->hand);
  const eng::Vec3 pipe = c->PipeObject(c->ShownHose()->correct)->transform().position();
  const eng::Vec3 hand = c->hand->transform().position();
  EXPECT_FLOAT_EQ(hand.x, pipe.x);
  EXPECT_FLOAT_EQ(hand.y, ::FireStation::layout::kHandPointY);
  // A wrong try keeps the hint; the first tangle solved takes it away for good.
  tapPipe(*c, wrongPipe(*c));
  ASSERT_TRUE(untilChoosable(*c));
  EXPECT_TRUE(c->hand);
  solve(*c);
  EXPECT_EQ(c->iterationsDone, 2);
  frames(2);
  EXPECT_FALSE(c->hand);
}

TEST_F(FireStationPlay, ARightPipeFillsItsTubeThenWaterGushesFromTheNozzleAndTheNextTangleComes) {
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  const std::string first = shownName(*c);
  const int right = c->ShownHose()->correct;
  Tube* tube = c->ShownTube(right);
  ASSERT_NE(tube, nullptr);
  EXPECT_TRUE(tube->outlet);
  eng::ParticleEmitter* spray = c->ShownHose()->hoseImg->child(0)->get<eng::ParticleEmitter>();
  ASSERT_NE(spray, nullptr);
  callLog.clear();

  tapPipe(*c, right);
  EXPECT_FALSE(c->canSelect);
  EXPECT_EQ(c->PipeObject(right)->get<eng::SkeletonAnimation>()->state().current(0), "animation") << "the valve turns";
  EXPECT_EQ(count("effect:HoseBubbles"), 1);
  EXPECT_EQ(count("narration:FireStation_Pipe" + std::to_string(right)), 1) << "the number is said";
  // The water runs down the tube over colorLerpTime: from the pipe first, the end last.
  frames(static_cast<int>(c->colorLerpTime * 60 / 2));
  EXPECT_GT(tube->Fill(), 0.2f);
  EXPECT_LT(tube->Fill(), 0.8f);
  EXPECT_FLOAT_EQ(tube->water.front()->color.a, 1) << "full at the pipe";
  EXPECT_FALSE(tube->water.back()->enabled()) << "not yet at the end";
  ASSERT_TRUE(framesUntil([&] { return count("effect:ScorePoints") == 1; }, 60));
  EXPECT_FLOAT_EQ(tube->Fill(), 1);
  EXPECT_EQ(count("starsAt:40"), 1);
  EXPECT_FLOAT_EQ(starsAt.back().x, c->PipeObject(right)->transform().position().x);
  EXPECT_EQ(calls("narration:GoodLevel").size(), 1u) << "a praise";
  EXPECT_EQ(count("effect:WaterGush"), 1);
  EXPECT_EQ(braxPlays(*c), "ok");
  EXPECT_EQ(c->drops[0]->sprite, c->dropFull);
  EXPECT_EQ(c->drops[1]->sprite, c->dropEmpty);
  // The spray starts a moment later; the tangle stays while the water runs.
  EXPECT_FALSE(spray->isPlaying());
  frames(30);
  EXPECT_TRUE(spray->isPlaying());
  EXPECT_GT(spray->particleCount(), 10);
  EXPECT_EQ(shownName(*c), first);
  EXPECT_FALSE(c->canSelect);
  // Then the next tangle, a different one, and the child may choose again.
  ASSERT_TRUE(untilChoosable(*c));
  EXPECT_NE(shownName(*c), first);
  EXPECT_EQ(c->iterationsDone, 2);
  EXPECT_FALSE(spray->isPlaying());
  EXPECT_FLOAT_EQ(tube->Fill(), 0) << "the solved tangle is dry again, should it ever come back";
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_TRUE(calls("effect:DuckError").empty());
}

TEST_F(FireStationPlay, AWrongPipeFillsAClosedTubeQuacksAndTheSameTangleWaitsForAnotherTry) {
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  const std::string first = shownName(*c);
  callLog.clear();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("wrong try " + std::to_string(attempt));
    const int wrong = attempt == 1 ? wrongPipe(*c) : wrongPipe(*c) % 3 + 1;
    ASSERT_NE(wrong, c->ShownHose()->correct);
    Tube* tube = c->ShownTube(wrong);
    tapPipe(*c, wrong);
    // While the choice is judged the other pipes take no taps.
    tapPipe(*c, c->ShownHose()->correct);
    EXPECT_EQ(count("effect:HoseBubbles"), attempt);
    ASSERT_TRUE(framesUntil([&] { return tube->Fill() >= 1; }, 60));
    EXPECT_FALSE(c->canSelect);
    frames(static_cast<int>(::FireStation::Controller::kWrongWait * 60) - 6);
    EXPECT_EQ(count("effect:DuckError"), attempt - 1) << "the error waits for the child to see the closed end";
    ASSERT_TRUE(untilChoosable(*c, 30));
    EXPECT_EQ(count("effect:DuckError"), attempt);
    EXPECT_EQ(count("flash"), attempt);
    EXPECT_EQ(count("narration:FireStation_Closed"), attempt);
    EXPECT_EQ(braxPlays(*c), "wrong");
    EXPECT_FLOAT_EQ(tube->Fill(), 0) << "the tube shows its own colour again";
    EXPECT_EQ(shownName(*c), first);
  }
  EXPECT_EQ(count("effect:ScorePoints"), 0);
  EXPECT_EQ(c->iterationsDone, 1);
  solve(*c);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_NE(shownName(*c), first);
}

TEST_F(FireStationPlay, AGameShowsFiveDifferentTanglesAndAnotherSeedShowsOthers) {
  auto play = [this] {
    std::vector<std::string> order;
    for (Controller* c = controller(); c && !c->gameFinished;) {
      order.push_back(shownName(*c));
      solve(*c);
    }
    return order;
  };
  eng::random().setSeed(3);
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  const std::vector<std::string> first = play();
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 5u) << "no tangle twice";
  eng::random().setSeed(11);
  c->Restart();  // the scene is loaded again, and the game begins at once
  frames(3);
  const std::vector<std::string> second = play();
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(std::set<std::string>(second.begin(), second.end()).size(), 5u);
  EXPECT_NE(first, second);
}

TEST_F(FireStationPlay, TheGameEndsOnceTheLastWaterHasRunWithThePopUpAndTheJigsawFlag) {
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 4; ++i) solve(*c);
  ASSERT_EQ(c->iterationsDone, 5);
  tapPipe(*c, c->ShownHose()->correct);
  // Blend, then the water runs for about 2.3 s before the end.
  const float blendAndWater = c->colorLerpTime + Controller::kSprayDelay + Controller::kSprayTime;
  frames(static_cast<int>(blendAndWater * 60) - 12);
  EXPECT_FALSE(c->gameFinished);
  EXPECT_FALSE(c->endPopUp->activeSelf());
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 30));
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[2]) << "the first jigsaw flag of gameID 1";
  EXPECT_FALSE(c->ShownHose()) << "the last tangle is gone";
  for (const auto& d : c->drops) EXPECT_EQ(d->sprite, c->dropFull);
}

TEST_F(FireStationPlay, WithoutAPlayableTangleTheSceneIsRefusedWithOneLine) {
  tangles.clear();
  startGame();
  ManagerScenes::LoadScene(1);
  frames(3);
  EXPECT_EQ(activeName(), "FireStation");
  EXPECT_EQ(controller(), nullptr);
  EXPECT_EQ(eng::log::count("FireStation: the scene is refused"), 1);
  EXPECT_TRUE(calls("narration:FireStation_Transition").empty()) << "no game starts";
}

// ---- the mended faults ----

TEST_F(FireStationPlay, ARightPipeScoresOnceThoughTappedAgainWhileTheWaterRunsOnASlowDevice) {
  // At 14 frames a second the water routine's two waits end a frame after a single wait of the
  // same length: if the judging routine also let the child choose, that frame would take a tap
  // on the tangle just solved and score it twice.
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  platform->setFrameSeconds(0.07);
  const std::string first = shownName(*c);
  const int right = c->ShownHose()->correct;
  callLog.clear();
  tapPipe(*c, right);
  for (int i = 0; i < 80 && shownName(*c) == first; ++i) {
    EXPECT_TRUE(!c->canSelect || shownName(*c) != first) << "frame " << i << ": the solved tangle can be chosen again";
    tapPipe(*c, right);
  }
  EXPECT_NE(shownName(*c), first);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(c->iterationsDone, 2);
}

TEST_F(FireStationPlay, NoPipeCanBeChosenAfterTheEnd) {
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  while (!c->gameFinished) solve(*c);
  frames(200);  // longer than any routine of the last tangle
  EXPECT_FALSE(c->canSelect);
  callLog.clear();
  for (int pipe = 1; pipe <= 3; ++pipe) {
    tapPipe(*c, pipe);
    c->SelectPipe(pipe);
  }
  frames(120);
  EXPECT_TRUE(calls("effect:").empty());
  EXPECT_TRUE(calls("narration:FireStation").empty());
}

TEST_F(FireStationPlay, TooFewTanglesRepeatWithALogLineInsteadOfLoopingForever) {
  tangles.resize(2);
  Controller* c = openStation();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(eng::log::contains("FireStation: 2 tangles for 5 a game; some will be shown twice"));
  std::vector<std::string> order;
  while (!c->gameFinished && order.size() < 6) {
    order.push_back(shownName(*c));
    solve(*c);
  }
  EXPECT_TRUE(c->gameFinished);
  ASSERT_EQ(order.size(), 5u);
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "never the same tangle twice in a row";
  EXPECT_EQ(eng::log::count("tangles repeat from now on"), 1);
}

}  // namespace
