// The five characters' rigs played through the skeletal runtime as the games call it: set an
// animation, queue the next ones, advance frames, and read what started, ended and fired, and
// what the face showed.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "tests/support/Headless.h"

namespace {

// The frame (of 1/60 s) in which playback passes a time in seconds.
std::string at(double seconds, const std::string& what) { return std::to_string(std::lround(seconds * 60)) + " " + what; }

class CastRigs : public test::Headless, public ::testing::WithParamInterface<const char*> {
 protected:
  CastRigs() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
  }

  // A character on stage whose tracks write what happens, frames counted from now.
  eng::SkeletonAnimation& stage(const std::string& who) {
    eng::Object& o = eng::Object::create(who);
    auto& rig = o.add<eng::SkeletonAnimation>();
    EXPECT_TRUE(rig.setRig("cast/" + who));
    f0_ = engine->time().frameCount();
    auto now = [this] { return std::to_string(engine->time().frameCount() - f0_) + " "; };
    rig.state().started.subscribe([this, now](int, const std::string& n) { log.push_back(now() + "start " + n); });
    rig.state().completed.subscribe([this, now](int, const std::string& n) { log.push_back(now() + "end " + n); });
    rig.state().eventFired.subscribe([this, now](int, const std::string&, const eng::AnimationEvent& e) { log.push_back(now() + e.name); });
    return rig;
  }
  // Runs frames until `seconds` after the stage call.
  void until(double seconds) {
    while (engine->time().frameCount() - f0_ < std::lround(seconds * 60)) frames(1);
  }
  std::vector<std::string> log;

 private:
  std::int64_t f0_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Everyone, CastRigs, ::testing::Values("nilo", "brax", "keld", "suvi", "heli"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(CastRigs, IdleThenQueuedOkThenIdleAgainCheersAtTheTopOfTheJump) {
  const std::string who = GetParam();
  auto& rig = stage(who);
  ASSERT_TRUE(rig.setAnimation(0, "idle", true));
  ASSERT_TRUE(rig.addAnimation(0, "ok", false));  // after the idle pass under way
  ASSERT_TRUE(rig.addAnimation(0, "idle", true));
  const int eyes = rig.state().rig()->findPart("eyes");
  const int body = rig.state().rig()->findPart("body");
  ASSERT_GE(eyes, 0);
  ASSERT_GE(body, 0);

  until(1.0);
  EXPECT_EQ(rig.state().sprite(eyes), "cast/" + who + "/eyes_open");
  until(2.4);  // the blink of the idle loop
  EXPECT_EQ(rig.state().sprite(eyes), "cast/" + who + "/eyes_closed");
  until(2.5);
  EXPECT_EQ(rig.state().sprite(eyes), "cast/" + who + "/eyes_open");

  until(3.45);  // the top of the jump, when "cheer" fires
  EXPECT_EQ(rig.state().current(0), "ok");
  EXPECT_GT(rig.state().pose()[static_cast<std::size_t>(body)].ty, 0.3f) << "in the air";
  until(4.5);
  EXPECT_NEAR(rig.state().pose()[static_cast<std::size_t>(body)].ty, 0, 1e-4) << "back on the ground";
  EXPECT_EQ(rig.state().current(0), "idle");
  const std::vector<std::string> expected = {at(1 / 60., "start idle"), at(3, "end idle"),  at(3, "start ok"),
                                             at(3.45, "cheer"),         at(4, "end ok"),    at(4, "start idle")};
  EXPECT_EQ(log, expected);
}

TEST_P(CastRigs, AGentleNoThenTalkWithAWordOnEveryOpenMouth) {
  const std::string who = GetParam();
  auto& rig = stage(who);
  ASSERT_TRUE(rig.setAnimation(0, "wrong", false));
  ASSERT_TRUE(rig.addAnimation(0, "talk", true));
  const int mouth = rig.state().rig()->findPart("mouth");
  ASSERT_GE(mouth, 0);
  until(1.3 + 0.1);
  EXPECT_EQ(rig.state().sprite(mouth), "cast/" + who + "/mouth_open") << "talking right after the word at 0";
  until(1.3 + 1.2 + 0.1);
  const std::vector<std::string> expected = {
      at(1 / 60., "start wrong"), at(0.25, "no"),          at(1.3, "end wrong"),         at(1.3, "start talk"),
      at(1.3, "word"),            at(1.3 + 0.3, "word"),   at(1.3 + 0.65, "word"),       at(1.3 + 0.95, "word"),
      at(1.3 + 1.2, "end talk"),  at(1.3 + 1.2, "word")};  // the next pass begins with a word
  EXPECT_EQ(log, expected);
}

TEST_F(CastRigs, SuviFallsAsleepSnoresWithHerEyesShutAndWakesWithAStretch) {
  auto& rig = stage("suvi");
  ASSERT_TRUE(rig.setAnimation(0, "falling_sleep", false));
  ASSERT_TRUE(rig.addAnimation(0, "sleep", true));
  ASSERT_TRUE(rig.addAnimation(0, "wake", false));  // after one snoring pass
  const int eyes = rig.state().rig()->findPart("eyes");
  until(1.6 + 2.0);
  EXPECT_EQ(rig.state().current(0), "sleep");
  EXPECT_EQ(rig.state().sprite(eyes), "cast/suvi/eyes_closed");
  until(1.6 + 4 + 1.2 + 0.5);
  EXPECT_EQ(rig.state().sprite(eyes), "cast/suvi/eyes_open") << "awake";
  const std::vector<std::string> expected = {
      at(1 / 60., "start falling_sleep"), at(0.3, "yawn"),           at(1.6, "end falling_sleep"), at(1.6, "start sleep"),
      at(1.6 + 2, "snore"),               at(1.6 + 4, "end sleep"),  at(1.6 + 4, "start wake"),    at(1.6 + 4 + 0.7, "stretch"),
      at(1.6 + 4 + 1.2, "end wake")};
  EXPECT_EQ(log, expected);
}

}  // namespace
