/*
 * Runs the full-screen fades frame by frame and reads the overlay's colour and whether it is
 * switched on. A fade sets its start colour, rises to the target, holds, and falls back, with
 * callbacks along the way. The standard and additive overlays are shared by all fades, so the
 * tests that run several wait until running() is 0 before the next. The last two tests go through
 * Transition, which closes the standard overlay over a scene change and opens it again when the
 * load has succeeded or failed.
 */
#include <string>
#include <vector>

#include "presentation/ManagerPalette.h"
#include "tests/game/PresentationFixture.h"

namespace {

using Fades = test::Presentation;

constexpr double kFrame = 1.0 / 64;  // exact in binary, so ramps land on whole frames

TEST_F(Fades, BothOverlaysStartSwitchedOffAndLiveAcrossLoads) {
  startGame();
  EXPECT_FALSE(standard().enabled());
  EXPECT_FALSE(additive().enabled());
  EXPECT_EQ(additive().blend, eng::BlendMode::Additive);
  playGame(3);
  ASSERT_NE(Fade::Instance(), nullptr);
  EXPECT_FALSE(standard().enabled());
}

TEST_F(Fades, WrongAnswerFlashRisesHoldsOneFrameFallsAndSwitchesOff) {
  // The frame length is fixed before the flash begins, since every expected alpha below is derived
  // from it.
  platform->setFrameSeconds(kFrame);
  startGame();
  test::TestLevel* lv = playing(0);
  ASSERT_NE(lv, nullptr);
  lv->Answer(false);
  ASSERT_TRUE(additive().enabled());
  EXPECT_FLOAT_EQ(additive().color.a, 0.f);
  EXPECT_EQ(additive().color.r, 1.f);
  std::vector<float> alphas;
  // The limit of 12 turns a flash that never ends into a failed size check instead of an endless
  // loop.
  for (int i = 0; i < 12 && additive().enabled(); ++i) {
    frames(1);
    alphas.push_back(additive().color.a);
  }
  // 0.05 s at 1/64 s a frame: four frames up (the last clamped onto the tint), one frame held,
  // four frames down, then the overlay is off because its start colour was transparent.
  const std::vector<float> expected = {0.3125f, 0.625f, 0.9375f, 1.f, 1.f, 0.6875f, 0.375f, 0.0625f, 0.f};
  // Each frame moves the alpha by (1/64) / 0.05 = 0.3125. Three frames reach 0.9375 and the fourth
  // would reach 1.25, so it is clamped to 1. On the way down 0.0625 is followed by -0.25, clamped
  // to 0.
  ASSERT_EQ(alphas.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << "frame " << i + 1;
  EXPECT_FALSE(additive().enabled());
  EXPECT_FALSE(standard().enabled()) << "the flash never touches the standard overlay";
  EXPECT_EQ(count("effect:DuckError"), 1);
}

TEST_F(Fades, NoRiseShowsTheStartColourAndStillRunsTheCallbacksInOrder) {
  struct Case {
    float startAlpha;
    bool endsEnabled;
  };
  startGame();
  // The cases close in on the limit from both sides: a start alpha of 0.04 ends with the overlay
  // off, 0.05 leaves it on.
  for (const Case c : {Case{0.f, false}, Case{0.04f, false}, Case{0.05f, true}, Case{0.6f, true}}) {
    std::vector<std::string> order;
    const eng::Color start{0.2f, 0.4f, 0.6f, c.startAlpha};
    fade().FadeTo(start, eng::Color::black(), Fade::Standard, 0, 0.1f, [&] { order.push_back("raise"); },
                  [&] { order.push_back("duration"); }, [&] { order.push_back("end"); });
    EXPECT_EQ(order, std::vector<std::string>{"raise"}) << "the rise callback comes at once";
    EXPECT_EQ(standard().color, start);
    // The callbacks hold a reference to order, which dies with this round of the loop, so the fade
    // must be over before the round ends.
    ASSERT_TRUE(framesUntil([&] { return fade().running() == 0; }, 30));
    EXPECT_EQ(order, (std::vector<std::string>{"raise", "duration", "end"}));
    EXPECT_EQ(standard().color, start) << "neither ramp ran";
    EXPECT_EQ(standard().enabled(), c.endsEnabled) << "start alpha " << c.startAlpha;
  }
}

TEST_F(Fades, HalfAndBackKeepTheScreenOnTheirEndColour) {
  startGame();
  fade().FadeHalf(ManagerPalette::TransparentBlack, eng::Color{0, 0, 0, 0.5f}, 0.1f, 0.2f);
  ASSERT_TRUE(framesUntil([&] { return fade().running() == 0; }, 60));
  EXPECT_TRUE(standard().enabled());
  EXPECT_FLOAT_EQ(standard().color.a, 0.5f);
  // Starts from the very colour the half fade stopped on, so the picture does not jump. Ending
  // transparent is what switches the overlay off.
  fade().FadeBack(eng::Color{0, 0, 0, 0.5f}, ManagerPalette::TransparentBlack, 0.1f);
  ASSERT_TRUE(framesUntil([&] { return fade().running() == 0; }, 60));
  EXPECT_FALSE(standard().enabled());
}

TEST_F(Fades, FadesOpenAndCloseWhileTheGameIsPaused) {
  startGame();
  // A time scale of 0 stops scaled time. A fade counted in it would never end, and the wait below
  // would run out.
  engine->time().setTimeScale(0);
  bool ended = false;
  // Up 0.2 s, hold 0.3 s and down 0.2 s make 0.7 s, or about 42 frames, within the 60 allowed.
  fade().FadeToWhite(Fade::Standard, 0.2f, 0.3f, {}, {}, [&] { ended = true; });
  EXPECT_TRUE(framesUntil([&] { return ended; }, 60)) << "0.7 s of real time, at 60 frames a second";
  EXPECT_FALSE(standard().enabled());
}

TEST_F(Fades, CurtainCoversASlowLoadUntilTheSceneIsThere) {
  startGame();
  // The chapter menu takes a quarter of a second a frame to build here: the curtain must
  // wait for the load, not for a time.
  buildList().set(*buildList().indexOf("Menu"), "Menu", [this](eng::Scene&) {
    // Set from inside the scene's builder, so the curtain closes at the normal pace and frames
    // grow long only once the load has begun.
    platform->setFrameSeconds(0.25);
    eng::Object::create("MenuMarker");
  });
  Transition::Instance()->GoToScene("Menu");
  EXPECT_TRUE(standard().enabled());
  EXPECT_FLOAT_EQ(standard().color.a, 0.f);
  ASSERT_TRUE(framesUntil([&] { return standard().color.a >= 1.f; }, 30));
  EXPECT_EQ(standard().color, Transition::Instance()->fadeColor);
  int coveredFramesAfterLoad = 0;
  while (activeName() != "Menu") {
    ASSERT_FLOAT_EQ(standard().color.a, 1.f) << "the old scene is never seen going";
    frames(1);
  }
  // Counts the frames still fully covered after the menu is active. The cap of 10 makes a curtain
  // that stays shut fail the check below instead of looping forever.
  while (standard().color.a >= 1.f && coveredFramesAfterLoad < 10) {
    ++coveredFramesAfterLoad;
    frames(1);
  }
  EXPECT_LE(coveredFramesAfterLoad, 2) << "the curtain opens as soon as the scene is there";
  ASSERT_TRUE(framesUntil([&] { return !standard().enabled(); }, 10));
  EXPECT_FLOAT_EQ(standard().color.a, 0.f);
}

TEST_F(Fades, CurtainOpensAgainWhenTheSceneCannotBeLoaded) {
  startGame();
  Transition::Instance()->GoToScene("NoSuchScene");
  // Both conditions are needed: the fade must have finished, and it must have left the overlay
  // off, though no scene ever arrived.
  ASSERT_TRUE(framesUntil([&] { return fade().running() == 0 && !standard().enabled(); }, 120));
  EXPECT_TRUE(eng::log::contains("\"NoSuchScene\" could not be loaded"));
}

}  // namespace
