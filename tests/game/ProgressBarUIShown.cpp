// Progress bars on the user-interface overlay, built from the shared pieces, played frame by
// frame and drawn headless: what the child sees of each character's bar.
#include <cmath>
#include <filesystem>

#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Headless.h"

namespace {

using eng::Color;
using eng::Vec2;

::testing::AssertionResult near(Color got, Color want, float tol = 0.03f) {
  // Compares red, green and blue one by one and leaves alpha out. The default tolerance of 0.03 is
  // about 7 steps of 255, enough for rounding in the drawn image; the failure text prints both
  // colours.
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b << " want " << want.r << ","
                                       << want.g << "," << want.b;
}

// Indexed by the same number that is passed to SetCharacter, so the order must follow the
// character indices. The names double as object names and as trace labels.
const char* const kNames[kCharacterCount] = {"Nilo", "Brax", "Keld", "Suvi", "Heli", "Extra"};

class ProgressBarUIShown : public test::Headless {
 protected:
  // The camera clears to white, which is what the pixel check outside a bar expects to find. The
  // canvas has to exist before bar() is called, since bars are built under it.
  ProgressBarUIShown() {
    eng::Object::create("Main Camera").add<eng::Camera>().background = Color::white();
    canvas = &eng::Object::create("Canvas");
    canvas->add<eng::Canvas>();
    eng::RectTransform::of(*canvas);
  }
  // Bars are 400 by 60. Their positions count from the top of the canvas, so a negative y moves a
  // bar down.
  ProgressBarUI& bar(const char* name, Vec2 position) {
    return buildProgressBarUI(*canvas, name, {0.5f, 1}, {400, 60}, position);
  }
  // Dereferences without a check: the child must exist and carry an Image. Child 0 is the border,
  // 1 the background and 3 the filling.
  eng::Image& image(ProgressBarUI& b, std::size_t child) { return *b.object().child(child)->get<eng::Image>(); }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  // Takes screen coordinates as screenRect gives them, with y growing upward, and drops the
  // fraction to pick one pixel.
  Color at(float x, float y) { return renderer().pixel(static_cast<int>(x), static_cast<int>(y)); }
  // Turns game time into whole frames at 60 a second, rounding to the nearest: 0.45 s becomes 27
  // frames.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

  eng::Object* canvas = nullptr;
};

TEST_F(ProgressBarUIShown, EachCharactersBarAtItsFillOnScreen) {
  // Both ends are included on purpose: at 0 there is no filled part to sample and at 1 no unfilled
  // part, so the checks below skip the half that does not exist.
  const float fills[kCharacterCount] = {0, 0.2f, 0.45f, 0.6f, 0.85f, 1};
  ProgressBarUI* bars[kCharacterCount];
  for (int c = 0; c < kCharacterCount; ++c) {
    // Rows are 110 apart and a bar is 60 high, which leaves a 50 pixel gap, so the samples taken
    // around one bar do not land on another.
    bars[c] = &bar(kNames[c], {0, -70 - 110.f * c});
    bars[c]->SetCharacter(c);
    bars[c]->SetAmount(fills[c]);
  }
  seconds(0.5);  // past the first frame's animation to 0 and the one to the fill
  const auto png = std::filesystem::temp_directory_path() / "quorvalen-progress-bars.png";
  ASSERT_TRUE(eng::saveScreenshot(*engine, png.string()));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);

  for (int c = 0; c < kCharacterCount; ++c) {
    SCOPED_TRACE(kNames[c]);
    const CharacterLook& look = kCharacterLooks[static_cast<std::size_t>(c)];
    EXPECT_FLOAT_EQ(bars[c]->Fill(), fills[c]);
    const eng::Rect outer = eng::RectTransform::of(bars[c]->object()).screenRect();
    const eng::Rect inner = eng::RectTransform::of(*bars[c]->object().child(3)).screenRect();
    const float midY = inner.y + inner.h / 2;
    EXPECT_TRUE(near(at(outer.x + outer.w / 2, outer.y + 6), look.dark)) << "the border below the track";
    EXPECT_TRUE(near(at(outer.x + 6, outer.y + outer.h / 2), look.dark)) << "the border at the left end";
    EXPECT_TRUE(near(at(outer.x - 4, outer.y + outer.h / 2), Color::white())) << "outside the bar";
    // The fill grows from the left, so its edge lies at that fraction of the filling's width: at
    // 0.45 it is 45% of the way along.
    const float edge = inner.x + inner.w * fills[c];
    if (fills[c] > 0) {
      // Samples halfway between the edge and a point 20 pixels inside the end, which keeps clear
      // of the end of the track. The unfilled half is sampled the same way from the right.
      EXPECT_TRUE(near(at((inner.x + 20 + edge) / 2, midY), look.main)) << "the filled part";
    }
    if (fills[c] < 1) {
      EXPECT_TRUE(near(at((edge + inner.x + inner.w - 20) / 2, midY), look.light)) << "the unfilled part";
    }
    // Two samples 3 pixels either side of the computed edge pin the drawn edge to within that
    // distance, which the mid-part samples above would not do.
    if (fills[c] > 0 && fills[c] < 1) {
      EXPECT_TRUE(near(at(edge - 3, midY), look.main)) << "just before the edge of the fill";
      EXPECT_TRUE(near(at(edge + 3, midY), look.light)) << "just past it";
    }
  }
}

TEST_F(ProgressBarUIShown, TheImageFillAnimatesFromTheFirstFrame) {
  ProgressBarUI& b = bar("Bar", {0, -100});
  eng::Image& filling = image(b, 3);
  EXPECT_EQ(b.contentMask.get(), &filling);  // the filling is the mask when none is given
  // This value is set before the bar's first frame, and that frame animates it away to 0. Two
  // frames later the fill is therefore a little under 0.8 with the routine running.
  b.SetAmountInstant(0.8f);
  frames(2);  // the first frame starts an animation to empty
  EXPECT_TRUE(b.routineRunning);
  EXPECT_GT(filling.fillAmount, 0.5f);
  EXPECT_LT(filling.fillAmount, 0.8f);
  seconds(0.45);
  EXPECT_FLOAT_EQ(filling.fillAmount, 0);
  // Out of range, so it is clamped and the fill ends at 1. After 12 frames it is about halfway,
  // and 15 more bring it to the end.
  b.SetAmount(2);
  seconds(0.2);
  EXPECT_GT(filling.fillAmount, 0.3f);
  EXPECT_LT(filling.fillAmount, 0.7f);
  seconds(0.25);
  EXPECT_FLOAT_EQ(filling.fillAmount, 1);
  EXPECT_FALSE(b.routineRunning);
  EXPECT_FALSE(eng::log::contains("ProgressBar SetAmount"));  // only the world bar logs its amounts
}

// Unlike a value from SetAmountInstant, which the first frame's animation empties, a target given
// through SetAmount survives that frame and is reached.
TEST_F(ProgressBarUIShown, AnAmountAskedBeforeTheFirstFrameIsKept) {
  ProgressBarUI& b = bar("Bar", {0, -100});
  b.SetAmount(0.4f);  // a game restoring its progress as the scene starts
  seconds(0.5);
  EXPECT_FLOAT_EQ(b.Fill(), 0.4f);
}

TEST_F(ProgressBarUIShown, SetCharacterTintsBorderBackgroundAndFilling) {
  ProgressBarUI& b = bar("Bar", {0, -100});
  const CharacterLook& extra = characterLook(Characters::Extra);
  EXPECT_EQ(image(b, 0).color, extra.dark);  // neutral until a character is set
  b.SetCharacter(index(Characters::Keld));
  const CharacterLook& keld = characterLook(Characters::Keld);
  EXPECT_EQ(image(b, 0).color, keld.dark);
  EXPECT_EQ(image(b, 1).color, keld.light);
  EXPECT_EQ(image(b, 3).color, keld.main);
  // An index outside the table falls back to the Extra set and logs it. Keld's colours were
  // applied just before, so the change back to Extra's is visible.
  b.SetCharacter(-1);
  EXPECT_EQ(image(b, 3).color, extra.main);
  EXPECT_TRUE(eng::log::contains("ProgressBarUI on Canvas/Bar: character -1 has no colour set; using Extra"));
}

TEST_F(ProgressBarUIShown, AGivenContentMaskIsTheOneFilled) {
  ProgressBarUI& b = bar("Bar", {0, -100});
  eng::Image& other = image(b, 1);
  // The mask must start as Simple, or the later check for Filled would pass without
  // SetAmountInstant having changed the type.
  ASSERT_EQ(other.type, eng::ImageType::Simple);
  b.contentMask = other;
  b.SetAmountInstant(0.3f);
  EXPECT_FLOAT_EQ(other.fillAmount, 0.3f);
  EXPECT_EQ(other.type, eng::ImageType::Filled);  // so the fill shows
  // The built-in filling keeps its full amount: the fill goes to the given mask instead of to both
  // images.
  EXPECT_FLOAT_EQ(image(b, 3).fillAmount, 1);
}

TEST_F(ProgressBarUIShown, ABarWithoutItsPiecesSaysSoAndShowsNothing) {
  eng::Object& o = eng::Object::create("Bare", canvas);
  eng::RectTransform::of(o);
  auto& b = o.add<ProgressBarUI>();
  // The message is already logged by adding the component to an object with no children, before
  // any other call is made.
  EXPECT_TRUE(eng::log::contains("ProgressBarUI on Canvas/Bare: child 3 (the filling) carries no image"));
  b.SetCharacter(0);  // no piece to tint: logged, nothing breaks
  b.SetAmountInstant(0.5f);
  // Fill() reports what is shown, so without a mask it gives 0 and not the 0.5 just asked for.
  EXPECT_EQ(b.Fill(), 0);
  EXPECT_TRUE(eng::log::contains("ProgressBarUI on Canvas/Bare: no content mask to show the fill 0.5"));
  // Long enough for the first frame's animation to have started, had there been a mask to animate.
  frames(30);
  EXPECT_FALSE(b.routineRunning);
}

}  // namespace
