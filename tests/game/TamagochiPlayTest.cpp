// The car wash played through the finger: the six steps in order, what each leaves on the
// truck, only the glowing tool picked, rubbing time that adds up, the spray's sweeps, the hose
// kept under the roof, the end of chapter 0, and the rag that must not end it twice.
#include "engine/particles/ParticleEmitter.h"
#include "games/TouchPoint.h"
#include "tests/game/TamagochiFixture.h"

namespace {

using Phase = test::CarWash::Phase;
using CarWashPlay = test::CarWash;

TEST_F(CarWashPlay, SixStepsInOrderWashTheMudOffAndEndTheChapter) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->nextPhase, Phase::Hose);
  EXPECT_FLOAT_EQ(dirtAlpha(*c), 1);
  EXPECT_FLOAT_EQ(c->vordelAnim->color.r, 0.9f) << "the wet truck is a light grey until it is dried";
  EXPECT_TRUE(handShown(*c));
  EXPECT_EQ(c->pairs.front().pos.xy(), buttonAt(*c, Phase::Hose)) << "the hand starts at the hose's button";

  struct Step {
    Phase tool;
    const char* narration;  // said when the step begins
    float dirtAfter, foamAfter;
  };
  const Step steps[] = {
      {Phase::Hose, "narration:Tamagochi_Hose", 0.75f, 0},  {Phase::Soap, "narration:Tamagochi_Soap", 0.75f, 1},
      {Phase::Brush, "narration:Tamagochi_Brush", 0.5f, 1}, {Phase::Hose, "narration:Tamagochi_Clean", 0, 0},
      {Phase::Spray, "narration:Tamagochi_Spray", 0, 0},    {Phase::Rag, "narration:Tamagochi_Rag", 0, 0},
  };
  std::vector<std::string> said = {"narration:Tamagochi_Transition"};
  for (const Step& s : steps) {
    SCOPED_TRACE(::Tamagochi::kToolNames[static_cast<std::size_t>(::Tamagochi::index(s.tool))]);
    said.push_back(s.narration);
    if (s.narration == steps[0].narration) said.push_back("narration:Tamagochi_Instruction");  // how to play, after the first step's line
    ASSERT_EQ(c->nextPhase, s.tool);
    ASSERT_TRUE(washStep(*c));
    EXPECT_NEAR(dirtAlpha(*c), s.dirtAfter, 1e-4);
    EXPECT_NEAR(foamAlpha(*c), s.foamAfter, 1e-4);
  }
  said.push_back("narration:Tamagochi_End");
  EXPECT_EQ(calls("narration:Tamagochi_"), said);
  EXPECT_FLOAT_EQ(c->vordelAnim->color.r, 1) << "dried to its full colour";
  EXPECT_EQ(truckPlays(*c), "arm2");
  EXPECT_EQ(count("starsAt:25"), 5) << "stars for each of the five steps before the last";

  // The end of chapter 0's closing scene: the neutral look with its five celebrations, the
  // burst, the first jigsaw flag of game 4, the end narration instead of a picture line.
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("endColor:5"), 1);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[8]);
  EXPECT_FALSE((*profile.puzzleLock)[9]);
  EXPECT_FALSE(handShown(*c));
  EXPECT_FALSE(c->toolShown());

  // Continue ends the chapter: the win is recorded and the chapter menu loads.
  c->GoSubMenu();
  frames(3);
  EXPECT_EQ(wins, std::vector<std::string>{"Tamagochi:1"});
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_EQ(SubMenuCreator::buttonIndex, -1);
}

TEST_F(CarWashPlay, OnlyTheGlowingToolCanBePickedTheOthersPointToIt) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  for (Phase wrong : {Phase::Soap, Phase::Brush, Phase::Spray, Phase::Rag}) {
    pressTool(*c, wrong);
    moveTo(kOnTruck);
    rubFrames(60);
    EXPECT_FALSE(c->toolShown());
    EXPECT_EQ(c->nextPhase, Phase::Hose);
    EXPECT_FLOAT_EQ(dirtAlpha(*c), 1) << "nothing was washed";
    lift();
  }
  EXPECT_EQ(c->braxAnim->state().current(0), "wrong") << "Brax shakes his head, gently";
  eng::Animator* hose = c->toolsImages[0]->get<eng::Animator>();
  EXPECT_EQ(hose->currentState(), "buttonAnim") << "the hose's button pops to say: this one";
  EXPECT_TRUE(handShown(*c));
  EXPECT_TRUE(c->glow->activeSelf());
  EXPECT_EQ(c->glow->transform().position().xy(), buttonAt(*c, Phase::Hose));

  pressTool(*c, Phase::Hose);
  EXPECT_TRUE(c->toolShown());
  EXPECT_EQ(c->currTool->get<eng::SpriteRenderer>()->sprite, "tamagochi/tool_hose");
  EXPECT_TRUE(c->currTool->child(::Tamagochi::Controller::kWaterChild)->activeSelf());
  EXPECT_EQ(playing(), std::vector<std::string>{"WashHose"});
}

TEST_F(CarWashPlay, RubbingTimeAddsUpAcrossLiftsAndAStepEndsWithAHairLeft) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  // Two seconds of the hose (the frame the finger lands counts), then the finger lifts.
  pressTool(*c, Phase::Hose);
  rubFrames(120);
  lift();
  EXPECT_NEAR(dirtAlpha(*c), 0.875f, 1e-3);
  EXPECT_FALSE(c->toolShown());
  EXPECT_TRUE(handShown(*c)) << "the hand shows the way again";
  EXPECT_TRUE(playing().empty()) << "the hose's rush stops with the finger";
  // Off the truck the time does not count.
  pressTool(*c, Phase::Hose);
  moveTo(kOffTruck);
  frames(120);
  EXPECT_NEAR(dirtAlpha(*c), 0.875f, 1e-3);
  EXPECT_NEAR(c->dragAcc, 2, 1e-3);
  // Back on: the step ends while a hair of rubbing (0.05 s or less) is still owed, not at 0.
  rubFrames(116);
  EXPECT_EQ(c->nextPhase, Phase::Hose);
  EXPECT_NEAR(c->dragAcc, 4.f / 60, 1e-3);
  rubFrames(2);
  EXPECT_EQ(c->nextPhase, Phase::Soap);
  EXPECT_FALSE(c->toolShown()) << "the finger must pick the next tool";
  EXPECT_FLOAT_EQ(c->dragAcc, c->dragDuration) << "a new step owes the whole time";
  EXPECT_NEAR(dirtAlpha(*c), 0.75f, 1e-4);
  lift();
}

TEST_F(CarWashPlay, SoapAndBrushFoamAndBubbleOnlyWhileOnTheTruck) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(washStep(*c));
  pressTool(*c, Phase::Soap);
  EXPECT_FLOAT_EQ(c->currTool->transform().rotation(), -150);
  EXPECT_TRUE(c->currTool->child(::Tamagochi::Controller::kFoamChild)->activeSelf());
  EXPECT_TRUE(playing().empty()) << "soap is quiet until it touches the truck";
  rubFrames(60);
  EXPECT_EQ(playing(), std::vector<std::string>{"WashSoap"});
  EXPECT_TRUE(c->particleBubles->isPlaying());
  EXPECT_TRUE(c->isInArea);
  EXPECT_NEAR(foamAlpha(*c), 0.25f, 0.01f);
  EXPECT_FALSE(handShown(*c)) << "the hand steps aside while the child rubs";
  moveTo(kOffTruck);
  EXPECT_TRUE(playing().empty());
  EXPECT_FALSE(c->particleBubles->isPlaying());
  EXPECT_FALSE(c->isInArea);
  lift();
}

TEST_F(CarWashPlay, LeavingTheTruckLetsTheSpraysSweepEndButStartsNoOther) {
  content->tuning.dragDuration = 2;
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(washStep(*c));
  ASSERT_EQ(c->nextPhase, Phase::Spray);
  EXPECT_EQ(truckPlays(*c), "arm") << "the truck lifts its arm for the spray";
  pressTool(*c, Phase::Spray);
  const eng::Object* mist = c->currTool->child(::Tamagochi::Controller::kSprayChild);
  EXPECT_EQ(mist->transform().localPosition().xy(), c->maskInitialPos);
  rubFrames(6);
  EXPECT_TRUE(c->isSprayRoutine);
  moveTo(kOffTruck);
  frames(10);
  EXPECT_TRUE(c->isSprayRoutine) << "the sweep under way runs on";
  EXPECT_GT(mist->transform().localPosition().x, c->maskInitialPos.x);
  frames(static_cast<int>(c->sprayTime * 60));
  EXPECT_FALSE(c->isSprayRoutine);
  EXPECT_EQ(mist->transform().localPosition().xy(), c->maskInitialPos) << "back at the nozzle, waiting";
  frames(60);
  EXPECT_EQ(count("sound:WashSpray"), 1) << "no new sweep off the truck";
  // Staying on the truck sweeps again and again.
  rubFrames(static_cast<int>(c->sprayTime * 60 * 1.5f));
  EXPECT_EQ(count("sound:WashSpray"), 3);
  lift();
}

// The hose is held from below its jet: however high the finger goes, the jet stays on the truck.
TEST_F(CarWashPlay, TheHoseNeverRisesAboveTheRoofEvenForAFrame) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  pressTool(*c, Phase::Hose);
  float highest = -10;
  for (float y : {0.f, 1.5f, 3.6f, 3.7f, 3.0f, 1.0f, 3.7f}) {
    moveTo({0.3f, y});
    highest = std::max(highest, c->currTool->transform().position().y);
    EXPECT_NEAR(c->currTool->transform().position().y, std::min(y, c->maxPosY), 1e-4) << y;
  }
  EXPECT_LE(highest, c->maxPosY);
  lift();
  // Other tools go where the finger goes.
  ASSERT_TRUE(washStep(*c));
  pressTool(*c, Phase::Soap);
  moveTo({0.3f, 3.5f});
  EXPECT_NEAR(c->currTool->transform().position().y, 3.5f, 1e-4);
  lift();
}

// The rag stays on its button after the wash is over, and could be picked and rubbed again:
// that ended the game a second time, opening the scene's second jigsaw picture unearned.
TEST_F(CarWashPlay, TheRagRubbedAfterTheEndDoesNotEndTheWashAgain) {
  content->tuning.dragDuration = 1;
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(washStep(*c));
  ASSERT_TRUE(c->gameFinished);
  // What the end's step change still does: the win effect stops, the rag's button lights up
  // with its chime and dims at once, and the hidden hand gets the rag's path again.
  const std::vector<std::string> afterEnd(std::find(callLog.begin(), callLog.end(), "stars:300"), callLog.end());
  EXPECT_NE(std::find(afterEnd.begin(), afterEnd.end(), "stop:2"), afterEnd.end());
  EXPECT_NE(std::find(afterEnd.begin(), afterEnd.end(), "effect:WashUnlock"), afterEnd.end());
  EXPECT_EQ(c->toolsImages[4]->get<eng::SpriteRenderer>()->color, c->desactivateColor);
  EXPECT_EQ(c->pairs.front().pos.xy(), buttonAt(*c, Phase::Rag));
  EXPECT_FALSE(handShown(*c));

  // The pop-up covers the middle of the truck; its wheels still show below it.
  for (Phase p : {Phase::Rag, Phase::Hose, Phase::Rag}) {
    pressTool(*c, p);
    rubBetween({-1.6f, -3.15f}, {2.2f, -3.15f}, 180);
    EXPECT_FALSE(c->toolShown());
    lift();
  }
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("narration:Tamagochi_End"), 1);
  EXPECT_FALSE((*profile.puzzleLock)[9]) << "the second picture is for a second wash";
  EXPECT_EQ(c->stepsDone, 6);
  EXPECT_FALSE(c->glow->activeSelf());
}

TEST_F(CarWashPlay, ReplayWashesAMuddyTruckAgainWithAnotherLook) {
  content->tuning.dragDuration = 1;
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  const std::string firstLook = c->dirtImage->sprite;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(washStep(*c));
  const eng::Ref<::Tamagochi::Controller> old = *c;
  const eng::Vec2 replay = *game::touchPoint(*c->endPopUp->find("Panel/Replay"));
  engine->input().press(replay);
  frames(1);
  engine->input().release(replay);
  ASSERT_TRUE(framesUntil([&] { return !old && controller(); }, 120));
  c = controller();
  frames(2);
  EXPECT_FALSE(c->transitionMode) << "a scene already won replays at once";
  EXPECT_EQ(c->nextPhase, Phase::Hose);
  EXPECT_FLOAT_EQ(dirtAlpha(*c), 1);
  EXPECT_NE(c->dirtImage->sprite, firstLook) << "the same mud twice in a row would be dull";
  ASSERT_TRUE(washStep(*c));
  EXPECT_EQ(c->nextPhase, Phase::Soap);
}

TEST_F(CarWashPlay, TheMudMovesWithTheCabWhenTheTruckHops) {
  ::Tamagochi::Controller* c = openWash();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(washStep(*c));
  EXPECT_EQ(truckPlays(*c), "happy");
  const eng::RigData& rig = *c->vordelAnim->state().rig();
  const auto cab = static_cast<std::size_t>(rig.findPart("cab"));
  bool rose = false;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    const eng::Affine& pose = c->vordelAnim->state().pose()[cab];
    const eng::Vec3 dirt = c->dirtImage->transform().localPosition();
    ASSERT_NEAR(dirt.x, pose.tx, 1e-4);
    ASSERT_NEAR(dirt.y, pose.ty, 1e-4);
    rose = rose || pose.ty > rig.parts[cab].position.y + 0.05f;
  }
  EXPECT_TRUE(rose) << "the hop lifts the cab, and the mud with it";
  EXPECT_EQ(c->dirtImage->pivot, rig.parts[cab].pivot);
}

}  // namespace
