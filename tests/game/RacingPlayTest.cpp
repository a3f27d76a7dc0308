// The racing quiz played in the real scene: the sum shown as numbers and dots and said aloud
// with the hand on the right box, wrong taps that only get the gentle error, right ones that
// boost the truck and start the race, markers that bring more boxes, and the finish at the post
// office, won once. Fingers press the boxes where a child would.
#include <set>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Racing/DotRow.h"
#include "tests/game/RacingFixture.h"

namespace {

using test::Racing;
using ::Racing::awnsers;

/// The narrations said since `from` (an index into the call log).
std::vector<std::string> saidSince(const std::vector<std::string>& log, std::size_t from) {
  // `from` is the log's size noted before an action, so the narrations gathered here are those the
  // action caused. A `from` equal to the current size gives an empty list.
  std::vector<std::string> out;
  // rfind with position 0 can match at the very start alone, which makes it a prefix test. The
  // prefix is ten characters long, so "narration:Plus" comes out as "Plus".
  for (std::size_t i = from; i < log.size(); ++i)
    if (log[i].rfind("narration:", 0) == 0) out.push_back(log[i].substr(10));
  return out;
}

// For 2+3 this gives Number2, Plus, Number3. The result z is left out on purpose: it is narrated
// after a right tap, and tests that expect it put it in front themselves.
std::vector<std::string> sumSaid(const Mossbright::Operation& op) {
  return {"Number" + std::to_string(op.x), "Plus", "Number" + std::to_string(op.y)};
}

// Searched afresh at each call and dereferenced unchecked, so a racing scene with its main camera
// must be open. Don't keep the reference across a restart.
Parallax& farScenery() { return *eng::Camera::main()->object().find("Far")->get<Parallax>(); }

// Follows one opening from the transition screen through play to the waiting truck. The order
// matters: the narration log is read whole, so a tap added midway would put more words into it.
TEST_F(Racing, OpensOnBraxsTransitionThenShowsTheSumAsNumbersAndDotsSaysItAndPointsAtTheRightBox) {
  ::Racing::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  EXPECT_EQ(GameTransition::characters, Characters::Brax);
  EXPECT_EQ(calls("narration:"), std::vector<std::string>{"narration:Racing_Transition"});
  EXPECT_NE(root().transitionBackground->child(0)->find("Race(Clone)"), nullptr) << "the truck racing on the transition screen";
  // At sixty frames a second this is over three seconds, long enough for any creeping of the truck
  // to show.
  frames(200);
  EXPECT_FLOAT_EQ(truckX(), 0) << "nothing moves before play";

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  // A copy, so the checks below keep comparing with the sum first asked.
  const Mossbright::Operation op = c->operation;
  EXPECT_EQ(op.x + op.y, op.z);
  EXPECT_GE(op.z, 2);
  EXPECT_LE(op.z, 5);
  EXPECT_EQ(c->textBoxAwnser->text, std::to_string(op.x) + "+" + std::to_string(op.y)) << "no spaces round the plus";
  EXPECT_EQ(c->dotsX->shown(), op.x);
  EXPECT_EQ(c->dotsY->shown(), op.y);
  ASSERT_EQ(c->answers.size(), 2u);
  EXPECT_EQ(c->shownBoxes(), 2);
  EXPECT_FALSE(c->third->activeSelf() || c->fourth->activeSelf());
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(c->textBox[i]->text, std::to_string(c->answers[i]));
    EXPECT_EQ(c->boxDots[i]->shown(), c->answers[i]) << "the dots count the box's number";
  }
  EXPECT_NE(c->answers[0], c->answers[1]);
  // A negative index would mean that no box holds the sum. The assertion stops the test before the
  // index is cast to size_t, where -1 would turn into a huge number.
  const int right = rightBox();
  ASSERT_GE(right, 0);
  // The instruction first, then the sum, one word after the other.
  std::vector<std::string> said{"Racing_Transition", "Racing_Instruction"};
  for (const std::string& w : sumSaid(op)) said.push_back(w);
  // Read from the log's start and compared as a whole list, so an extra, repeated or misplaced
  // word fails as surely as a missing one.
  EXPECT_EQ(saidSince(callLog, 0), said);
  EXPECT_EQ(braxPlays(), "talk");
  // The hand presses the right box, and the truck waits at the red lights.
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->object().activeInHierarchy());
  const eng::Rect box = c->boxes[static_cast<std::size_t>(right)]->get<eng::RectTransform>()->rect();
  EXPECT_TRUE(box.contains(c->hand->transform().position().xy())) << "the fingertip on the right box";
  EXPECT_EQ(c->startLights->sprite, "racing/start_lights_red");
  EXPECT_FALSE(Parallax::isMoving);
  // Four seconds without a tap serve two checks: the truck must still stand at zero, and Brax's
  // talking must have run out into idling.
  frames(240);
  EXPECT_FLOAT_EQ(truckX(), 0);
  EXPECT_EQ(braxPlays(), "idle") << "Brax has said his piece";
}

// A wrong tap must leave the state of the question as it was. The marks for it are taken after
// open(), so nothing said or drawn during the opening is counted.
TEST_F(Racing, WrongTapsBeforeTheFirstRightOneOnlyGiveTheGentleErrorAndTheSumAgain) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int asked = c->questionsAsked;
  const std::size_t from = callLog.size();
  tap(wrongBox());
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(count("flash"), 1);
  EXPECT_EQ(braxPlays(), "wrong");
  // An exact list again: were the right answer's number given away after the mistake, it would
  // show up here as an extra entry.
  EXPECT_EQ(saidSince(callLog, from), sumSaid(c->operation)) << "the sum is said again";
  EXPECT_EQ(c->questionsAsked, asked) << "the same question waits";
  EXPECT_TRUE(c->hand) << "the hand still shows the way";
  // A second is let pass first, so that a start set off late by the wrong tap would be caught too.
  frames(60);
  EXPECT_FLOAT_EQ(truckX(), 0);
  EXPECT_FLOAT_EQ(truck().speed, 0);
  EXPECT_TRUE(calls("sound:").empty()) << "no engine yet";
  EXPECT_FALSE(c->firstAnswer);
}

TEST_F(Racing, TappingTheTruckTootsItsHornAtMostOnceASecond) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // The wait matters to the check below: while the opening talk still plays, "talk" would prove
  // nothing about the horn.
  frames(240);  // Brax has said his piece
  // Input takes screen pixels, so the spot 0.9 units above the truck's origin is converted through
  // the camera.
  const eng::Vec2 onTruck = eng::Camera::main()->worldToScreen(truck().transform().position().xy() + eng::Vec2{0, 0.9f});
  // A frame runs after the press and another after the release, so the engine sees both as
  // separate events. Each call therefore takes two frames.
  auto press = [&] {
    engine->input().press(onTruck);
    frames(1);
    engine->input().release(onTruck);
    frames(1);
  };
  press();
  EXPECT_EQ(count("effect:TruckHorn"), 1);
  EXPECT_EQ(braxPlays(), "talk") << "Brax waves from the cab";
  press();
  EXPECT_EQ(count("effect:TruckHorn"), 1) << "not twice in a second";
  // With the two presses before it, the third one comes 64 frames after the first, just over a
  // second.
  frames(60);
  press();
  EXPECT_EQ(count("effect:TruckHorn"), 2);
  EXPECT_FLOAT_EQ(truck().speed, 0) << "a toot is no answer";
  EXPECT_EQ(count("effect:DuckError"), 0);
}

// Runs two right answers close together and then waits for cruising. The frame counts below are
// part of the timer sums, so a frame added between the taps changes the expected values.
TEST_F(Racing, RightAnswersBoostAddUpAndTheSceneryScrollsOnceCruisingBegins) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int asked = c->questionsAsked;
  // Kept before the tap, because a right answer puts the next sum into `operation`.
  const int solved = c->operation.z;
  const float farPhase = farScenery().phase();
  std::size_t from = callLog.size();
  tap(rightBox());
  EXPECT_TRUE(c->firstAnswer);
  EXPECT_EQ(count("sound:TruckEngine:loop:1:1:2"), 1) << "the engine hums, looped on the effects channel";
  EXPECT_EQ(count("effect:TruckBoost"), 1);
  EXPECT_FLOAT_EQ(truck().speed, c->boostSpeed);
  EXPECT_FALSE(c->hand) << "the hand is gone for good";
  EXPECT_EQ(c->startLights->sprite, "racing/start_lights_green");
  EXPECT_EQ(braxPlays(), "ok");
  EXPECT_EQ(count("starsAt:" + std::to_string(::Racing::Controller::kAnswerStars)), 1);
  EXPECT_EQ(c->questionsAsked, asked + 1) << "the next sum";
  // If 1+2 was solved and 1+4 comes next, the list is Number3, Number1, Plus, Number4.
  std::vector<std::string> said{"Number" + std::to_string(solved)};
  for (const std::string& w : sumSaid(c->operation)) said.push_back(w);
  EXPECT_EQ(saidSince(callLog, from), said) << "the answer, then the new sum";
  frames(1);
  EXPECT_FLOAT_EQ(c->playerWheelFront->state().timeScale, 1.5f);
  EXPECT_FALSE(Parallax::isMoving) << "the scenery keeps still through the first boost";

  // A second right answer 20 frames later adds its boost to what is left of the first.
  frames(18);
  from = callLog.size();
  tap(rightBox());
  // Two whole boosts less the 21 frames, 0.35 s, used up since the first. A timer set anew instead
  // of added to would hold about one boost. The tolerance is little more than one frame.
  EXPECT_NEAR(c->boostTimer, 2 * c->boostDuration - 21.f / 60, 0.02f);
  EXPECT_EQ(count("sound:TruckEngine:loop:1:1:2"), 1) << "one engine";
  const double boostFrom = engine->time().time();
  // An exact comparison: the wait ends in the frame where the speed is the cruising speed itself,
  // and gives up after three seconds.
  ASSERT_TRUE(framesUntil([&] { return truck().speed == c->playerSpeed; }, 180));
  // boostTimer is read again here, after the wait, so it stands for what is left once cruising
  // began and not for the value checked above. The tolerance is six frames.
  EXPECT_NEAR(engine->time().time() - boostFrom, c->boostTimer + 2 * c->boostDuration - 23.f / 60, 0.1f);
  // Compared with the phase noted before the first answer, so this covers both boosts.
  EXPECT_FLOAT_EQ(farScenery().phase(), farPhase) << "still until cruising began";
  frames(1);
  EXPECT_TRUE(Parallax::isMoving);
  EXPECT_FLOAT_EQ(Parallax::speedScale, 1);
  EXPECT_FLOAT_EQ(c->playerWheelBack->state().timeScale, 0.5f);
  frames(30);
  EXPECT_GT(farScenery().phase(), farPhase) << "the hills go by";
  const float x = truckX();
  frames(60);
  // Sixty frames are one second, so the distance driven equals the speed in units per second.
  EXPECT_NEAR(truckX() - x, c->playerSpeed, 0.02f) << "cruising";
  EXPECT_NEAR(cameraX() - truckX(), -c->camOffset, 1e-3) << "the camera follows";
}

// Each marker works in two steps: driving over it raises awnserNum, and the next right answer
// draws a sum with the extra box and sounds the siren. Hence the pairs of checks, before and after
// a tap.
TEST_F(Racing, MarkersBringTheThirdAndFourthBoxesEachWithOneSirenAndAStuckChildGetsAHint) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  const ::Racing::Track& track = content.tracks.front();
  tap(rightBox());
  // Half a unit short of the marker, so that the truck drives over it under its own speed.
  placeTruck(track.floor - 0.5f);
  ASSERT_TRUE(framesUntil([&] { return c->awnserNum == awnsers::THREE; }, 60));
  EXPECT_EQ(c->shownBoxes(), 2) << "the third box comes with the next question";
  EXPECT_EQ(count("effect:Siren"), 0);
  tap(rightBox());
  EXPECT_EQ(c->shownBoxes(), 3);
  EXPECT_EQ(c->answers.size(), 3u);
  EXPECT_EQ(count("effect:Siren"), 1);
  tap(rightBox());
  EXPECT_EQ(count("effect:Siren"), 1) << "once for the third box";

  placeTruck(track.drag - 0.5f);
  ASSERT_TRUE(framesUntil([&] { return c->awnserNum == awnsers::FOUR; }, 60));
  tap(rightBox());
  ASSERT_EQ(c->shownBoxes(), 4);
  EXPECT_EQ(count("effect:Siren"), 2);
  // A set drops duplicates, so a size of four means four different numbers.
  std::set<int> shown(c->answers.begin(), c->answers.end());
  EXPECT_EQ(shown.size(), 4u);
  frames(30);  // the new box has popped up
  // Four boxes in a row across the screen, none over another.
  for (std::size_t i = 0; i < 4; ++i) {
    const eng::Rect a = c->boxes[i]->get<eng::RectTransform>()->screenRect();
    EXPECT_GE(a.x, 0);
    EXPECT_LE(a.x + a.w, 1334);
    // Starting at i + 1 compares each pair once, six pairs for four boxes. Boxes that just touch
    // pass: one from 0 to 300 and the next from 300 on.
    for (std::size_t j = i + 1; j < 4; ++j) {
      const eng::Rect b = c->boxes[j]->get<eng::RectTransform>()->screenRect();
      EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x) << "boxes " << i << " and " << j;
    }
  }
  tap(rightBox());
  EXPECT_EQ(count("effect:Siren"), 2) << "once for the fourth box";

  // Two wrong taps on one question: the right box jumps to help.
  tap(wrongBox());
  // One miss must not bring the hint yet, so the box still has its plain size.
  EXPECT_FLOAT_EQ(c->boxes[static_cast<std::size_t>(rightBox())]->transform().localScale().x, 1);
  tap(wrongBox());
  frames(10);
  // Held by reference because the right tap below draws a new sum, after which rightBox() may name
  // another box.
  eng::Object& helped = *c->boxes[static_cast<std::size_t>(rightBox())];
  EXPECT_GT(helped.transform().localScale().x, 1.05f);
  tap(rightBox());
  EXPECT_FLOAT_EQ(helped.transform().localScale().x, 1) << "the hint stops with the right answer";
}

TEST_F(Racing, FinishLineRunsOnceThoughTheLineAndTheEndTriggerBothReachIt) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // The truck needs this first right answer to get going; without it the waits below would run
  // out.
  tap(rightBox());
  const float lineX = c->finishLine->transform().position().x;
  placeTruck(lineX - 6);
  ASSERT_TRUE(framesUntil([&] { return c->cameraStopped(); }, 60 * 4));
  // The view stops at the line, the scenery with it; the truck rolls on.
  EXPECT_NEAR(cameraX(), lineX, 0.1f);
  EXPECT_FALSE(Parallax::isMoving);
  // Without a parent the clouds no longer ride along with anything, which is why their position is
  // compared exactly further down.
  EXPECT_EQ(c->clouds->parent(), nullptr);
  const float viewAt = cameraX(), truckAt = truckX();
  const eng::Vec3 cloudsAt = c->clouds->transform().position();
  frames(30);
  EXPECT_FLOAT_EQ(cameraX(), viewAt);
  EXPECT_GT(truckX(), truckAt);
  EXPECT_EQ(c->clouds->transform().position(), cloudsAt);
  EXPECT_FALSE(Parallax::isMoving) << "cruising on does not start the scenery again";
  // The questions are over: the boxes fade and take no taps.
  frames(static_cast<int>(c->fadeTimer * 60));
  EXPECT_FLOAT_EQ(c->canvas->alpha, 0);
  const float speed = truck().speed;
  // Called directly and not by a tap, so it is the controller itself that must turn the answer
  // down, not just the faded boxes.
  c->CheckAnswer(rightBox());
  EXPECT_FLOAT_EQ(truck().speed, speed);

  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 4));
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->finished());
  EXPECT_EQ(count("stopAll"), 1);
  EXPECT_EQ(count("narration:Racing_End"), 1);
  EXPECT_EQ(count("standardStars:60"), 1);
  EXPECT_GE(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_FALSE(c->object().find("Canvas")->activeSelf()) << "the answers go under the pop-up";
  EXPECT_FLOAT_EQ(truck().speed, 5) << "the truck drives off";
  EXPECT_FLOAT_EQ(c->playerWheelFront->state().timeScale, 2);
  EXPECT_EQ(c->suvi->state().current(0), "ok") << "Suvi cheers at the post office";
  EXPECT_TRUE((*profile.puzzleLock)[16]) << "the first jigsaw flag of gameID 8";

  // Driving off, the truck reaches the post office's door, the trigger tagged "End".
  eng::Object* door = engine->scenes().active()->find("Road/EndTrigger");
  ASSERT_NE(door, nullptr);
  // Well past the trigger's middle, so the second way of ending the race has had its chance before
  // the counts are read again.
  ASSERT_TRUE(framesUntil([&] { return truckX() > door->transform().position().x + 1.5f; }, 120));
  EXPECT_EQ(count("stars:300"), 1) << "the race ended once";
  EXPECT_EQ(count("effect:WinGame"), 1);
  EXPECT_EQ(count("standardStars:60"), 1);
  // The flags go in pairs: 8 times 2 is 16 for the first picture, and 17 is the second.
  EXPECT_FALSE((*profile.puzzleLock)[17]) << "the second picture waits for a second win";

  // Replay builds the race again, from the start, with the scenery waiting.
  const eng::Ref<::Racing::Controller> played = *c;
  c->Restart();
  frames(3);
  EXPECT_FALSE(played) << "the scene raced is gone";
  ::Racing::Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->transitionMode) << "won before: straight to play";
  EXPECT_FLOAT_EQ(truckX(), 0);
  // isMoving is static and outlives the scene, so a replay has to start with it cleared.
  EXPECT_FALSE(Parallax::isMoving);
  EXPECT_EQ(again->shownBoxes(), 2);
}

TEST_F(Racing, ARightAnswerInTheFrameTheTruckCrossesDrawsNoNewSum) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  tap(rightBox());
  // Just over the line, with the controller yet to notice it in a frame of its own.
  placeTruck(c->finishLine->transform().position().x + 0.05f);
  const int asked = c->questionsAsked;
  c->CheckAnswer(rightBox());  // the tap of the frame in which the truck went over the line
  EXPECT_EQ(c->questionsAsked, asked);
  frames(1);
  EXPECT_TRUE(c->gameFinished);
}

TEST_F(Racing, TheSumsNeverPassNineWhateverTheRangeAndTheRightBoxMovesAbout) {
  ::Racing::Controller* c = open();
  ASSERT_NE(c, nullptr);
  // The range is set far too wide at the top, so the limit of nine must come from GenerateSum,
  // while the lower end of 3 still has to hold.
  c->maxValue = 30;
  c->minValue = 3;
  c->awnserNum = awnsers::FOUR;
  std::set<int> rightAt;
  // If the four places are equally likely, the chance that 300 draws miss one of them is about 4 x
  // 0.75^300, practically nothing.
  for (int i = 0; i < 300; ++i) {
    c->GenerateSum();
    const Mossbright::Operation& op = c->operation;
    ASSERT_LE(op.z, 9);
    ASSERT_GE(op.z, 3);
    ASSERT_EQ(c->textBoxAwnser->text, std::to_string(op.x) + "+" + std::to_string(op.y));
    ASSERT_TRUE(::Racing::IsArrayUnique(c->answers));
    // Unique answers alone would not show that the right one is among them; a count of exactly one
    // does.
    ASSERT_EQ(std::count(c->answers.begin(), c->answers.end(), op.z), 1);
    rightAt.insert(rightBox());
  }
  EXPECT_EQ(rightAt.size(), 4u) << "the right answer is found in every box, not learnt by its place";
}

}  // namespace
