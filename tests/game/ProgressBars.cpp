// Progress bars played frame by frame in the headless engine (1/60 s frames).
#include <cmath>

#include "components/ProgressBar.h"
#include "components/ProgressBarUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/Headless.h"

namespace {

// One world bar whose fill is the x scale of its mask object. The constructor runs the first
// frame, so a test begins with an empty, idle bar.
class ProgressBars : public test::Headless {
 protected:
  ProgressBars() {
    eng::Object& root = eng::Object::create("Bar");
    for (const char* part : {"Border", "Background", "Filling"}) eng::Object::create(part, &root).add<eng::SpriteRenderer>();
    mask = &eng::Object::create("Mask", &root);
    // The odd starting scale makes changes visible: x must go from 0.3 to 0 on the first frame,
    // while y must stay at 2.
    mask->transform().setLocalScale({0.3f, 2, 1});
    bar = &root.add<ProgressBar>();
    // Assigned before the first frame, because that frame is what empties the mask.
    bar->contentMask = mask;
    frames(1);  // the bar's first frame
  }
  // Reads the mask itself rather than Fill(), so the tests measure what is displayed.
  float shown() const { return mask->transform().localScale().x; }
  /// Runs frames for `seconds` of game time.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

  eng::Object* mask = nullptr;
  ProgressBar* bar = nullptr;
};

// The world bar is set to 0 on its first frame with no routine, where the overlay bar animates
// down to 0.
TEST_F(ProgressBars, TheWorldBarStartsEmptyAtOnce) {
  EXPECT_EQ(mask->transform().localScale(), (eng::Vec3{0, 2, 1}));  // the other scales are kept
  EXPECT_FALSE(bar->routineRunning);
}

TEST_F(ProgressBars, SetAmountAnimatesToTheClampedTarget) {
  struct Case { float asked, reached; };
  // Targets above 1 and below 0 are clamped, 0.25 passes unchanged, and NaN counts as 0, since a
  // comparison-based clamp alone could let it through.
  for (Case c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.25f, 0.25f}, Case{NAN, 0}}) {
    SCOPED_TRACE(c.asked);
    // Starting again from 0.5 puts the targets 1 and 0 exactly 0.5 away, so a distance under 0.5
    // after 12 frames proves the bar has moved.
    bar->SetAmountInstant(0.5f);
    bar->SetAmount(c.asked);
    EXPECT_TRUE(bar->routineRunning);
    seconds(0.2);
    EXPECT_GT(std::abs(shown() - c.reached), 0.01f);  // still on its way
    EXPECT_LT(std::abs(shown() - c.reached), 0.5f);
    // Brings the total to 27 frames, or 0.45 s, by which time the target must be hit exactly and
    // the routine ended.
    seconds(0.25);
    EXPECT_FLOAT_EQ(shown(), c.reached);
    EXPECT_FALSE(bar->routineRunning);
    EXPECT_FLOAT_EQ(mask->transform().localScale().y, 2);
  }
  // The log holds the amount as asked, before clamping.
  EXPECT_TRUE(eng::log::contains("ProgressBar SetAmount: 1.5"));
  EXPECT_TRUE(eng::log::contains("SetAmount: amount is not a number; showing 0"));
}

TEST_F(ProgressBars, SetAmountDuringAnAnimationRestartsFromTheFillShown) {
  bar->SetAmount(0.5f);
  // Six frames into the animation, so the fill is well short of 0.5 when the second call comes.
  seconds(0.1);
  const float partly = shown();
  EXPECT_GT(partly, 0.05f);
  EXPECT_LT(partly, 0.2f);
  bar->SetAmount(1);
  EXPECT_FLOAT_EQ(shown(), partly);  // no jump back to where the first animation began
  float last = partly;
  for (int i = 0; i < 24; ++i) {  // 0.4 s: still filling, never backwards
    frames(1);
    EXPECT_GE(shown(), last);
    last = shown();
  }
  // The new animation takes its full time even though it starts from a partial fill: after 24
  // frames it is still short of 1, and three more finish it.
  EXPECT_LT(shown(), 1);
  seconds(0.05);  // 0.45 s after the second call
  EXPECT_FLOAT_EQ(shown(), 1);
  EXPECT_FALSE(bar->routineRunning);
  frames(30);
  EXPECT_FLOAT_EQ(shown(), 1);  // the first animation is gone, it does not come back to 0.5
}

TEST_F(ProgressBars, WithNoFillTimeTheBarJumpsAtOnce) {
  bar->fillTime = 0;
  bar->SetAmount(0.75f);
  // No frame runs between the call and this check, so the jump has to happen inside SetAmount.
  EXPECT_FLOAT_EQ(shown(), 0.75f);
  EXPECT_FALSE(bar->routineRunning);
}

TEST_F(ProgressBars, SetAmountInstantLeavesARunningAnimationGoing) {
  bar->SetAmount(1);
  seconds(0.1);
  // Overwrites the shown fill but not the running routine, which writes its own value again on
  // later frames and ends at its target of 1.
  bar->SetAmountInstant(0.9f);
  EXPECT_FLOAT_EQ(shown(), 0.9f);
  EXPECT_TRUE(bar->routineRunning);
  seconds(0.4);
  EXPECT_FLOAT_EQ(shown(), 1);
}

TEST_F(ProgressBars, AnInactiveBarShowsTheTargetAtOnce) {
  // With the object inactive, SetAmount writes the target itself and starts no routine.
  bar->object().setActive(false);
  bar->SetAmount(0.6f);
  EXPECT_FLOAT_EQ(shown(), 0.6f);
  EXPECT_FALSE(bar->routineRunning);
}

TEST_F(ProgressBars, SetCharacterTakesTheCharactersColourSet) {
  for (int c = 0; c < kCharacterCount; ++c) {
    bar->SetCharacter(c);
    const CharacterLook& look = kCharacterLooks[static_cast<std::size_t>(c)];
    // The order is border, background, progress, which maps to the look's dark, light and main.
    EXPECT_EQ(bar->colours(), (CharacterBar{look.dark, look.light, look.main})) << c;
  }
  // The loop above ended on Extra, so another character is set first; otherwise the fallback for 9
  // would look the same as doing nothing.
  bar->SetCharacter(index(Characters::Brax));
  bar->SetCharacter(9);
  EXPECT_EQ(bar->colours(), bar->characterBars[5]);
  EXPECT_TRUE(eng::log::contains("ProgressBar on Bar: character 9 has no colour set; using Extra"));
  // The bar holds its own sets, and SetCharacter reads them at the time of the call, so an edit
  // made beforehand shows up.
  bar->characterBars[2].progressBar = eng::Color::black();  // a scene's own set wins
  bar->SetCharacter(2);
  EXPECT_EQ(bar->colours().progressBar, eng::Color::black());
}

TEST_F(ProgressBars, ABarDeletedMidAnimationStopsCleanly) {
  // The handle does not keep the bar alive: it turns false once the object has been destroyed.
  eng::Ref<ProgressBar> handle = bar;
  bar->SetAmount(1);
  seconds(0.1);
  // Confirms that one routine is running before the deletion, so the count of 0 afterwards means
  // it was removed.
  EXPECT_EQ(engine->routines().count(), 1u);
  bar->object().destroy();  // the mask, a child, goes with it
  frames(40);               // the animation would still be running
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(ProgressBars, ABarWithoutMaskSaysSo) {
  // Dropping the mask leaves nothing to scale, so the amount is logged and Fill() stays at 0.
  bar->contentMask.reset();
  bar->SetAmountInstant(0.5f);
  EXPECT_EQ(bar->Fill(), 0);
  EXPECT_TRUE(eng::log::contains("ProgressBar on Bar: no content mask to show the fill 0.5"));
}

}  // namespace

namespace {

TEST(ProgressBarColours, SetCharacterTintsTheWorldBarsRenderersAndTheOverlayBarsImages) {
  // A plain TEST has no fixture, so the headless engine is made here as a local object. TestBody
  // is pure virtual in the test base class and needs an empty body before the struct can be
  // created.
  struct Overlay : test::Headless {
    void TestBody() override {}
  } h;
  const CharacterBar keld = defaultCharacterBars()[static_cast<std::size_t>(index(Characters::Keld))];
  eng::Object& world = eng::Object::create("WorldBar");
  // The pieces are found by child order, so they are created in that order and before the bar
  // component is added.
  for (const char* part : {"Border", "Background", "Filling"}) eng::Object::create(part, &world).add<eng::SpriteRenderer>();
  world.add<ProgressBar>().SetCharacter(index(Characters::Keld));
  EXPECT_EQ(world.child(0)->get<eng::SpriteRenderer>()->color, keld.borderBar);
  EXPECT_EQ(world.child(1)->get<eng::SpriteRenderer>()->color, keld.backgroundBar);
  EXPECT_EQ(world.child(2)->get<eng::SpriteRenderer>()->color, keld.progressBar);

  // The overlay bar's filling is its fourth child; the third is left alone.
  eng::Object& overlay = eng::Object::create("OverlayBar");
  for (const char* part : {"Border", "Background", "Shine", "Filling"}) eng::Object::create(part, &overlay).add<eng::Image>();
  auto& ui = overlay.add<ProgressBarUI>();
  ui.SetCharacter(index(Characters::Keld));
  EXPECT_EQ(overlay.child(0)->get<eng::Image>()->color, keld.borderBar);
  EXPECT_EQ(overlay.child(1)->get<eng::Image>()->color, keld.backgroundBar);
  // White is the image's untouched colour, so this shows that the tint skips child 2.
  EXPECT_EQ(overlay.child(2)->get<eng::Image>()->color, eng::Color::white());
  EXPECT_EQ(overlay.child(3)->get<eng::Image>()->color, keld.progressBar);
  ui.SetAmountInstant(0.7f);
  EXPECT_FLOAT_EQ(overlay.child(3)->get<eng::Image>()->fillAmount, 0.7f);
  EXPECT_FLOAT_EQ(ui.Fill(), 0.7f);
  // Would catch the "has no colour set" message, so both bars must have found Keld's set.
  EXPECT_FALSE(eng::log::contains("has no"));
}

}  // namespace
