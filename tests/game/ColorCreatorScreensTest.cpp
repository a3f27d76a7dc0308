// What the child sees of the colour-mixing game, drawn headless: the transition, the pot while
// a second paint pours, the pot with its mix beside the card, and the end pop-up. The frames are
// written into the temporary folder ("quorvalen-screens/colorcreator_*.png") for a person to
// look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/ColorCreator/Layout.h"
#include "tests/game/ColorCreatorFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;

class ColorCreatorScreens : public test::ColorCreator {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("colorcreator_" + name + ".png")).string())) << name;
  }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static std::string text(eng::Color c) { return fmt::format("{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b); }
};

TEST_F(ColorCreatorScreens, TransitionPourMixAndPopUp) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(20);
  shoot("transition");
  // Nilo's pot on the transition screen, orange paint in its mouth.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color paint = renderer().pixel(static_cast<int>(shown.x + shown.w * (150.f / 420)),
                                            static_cast<int>(shown.y + shown.h * (1 - 268.f / 420)));
  EXPECT_TRUE(near(paint, eng::Color::rgb(0xF28C28))) << text(paint);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  const auto paints = bucketsFor(*c);
  pour(*c, paints.first);
  ASSERT_TRUE(waitForPicking(*c));
  frames(1);
  renderer().renderNow();
  const eng::Color first = pixelAt(::ColorCreator::kPaintAt + eng::Vec2{-1.2f, 0});
  EXPECT_TRUE(near(first, c->GetColorFomId(paints.first))) << text(first);
  carryToPot(*c, paints.second);
  frames(26);  // the cup has tipped and pours; the blend has not begun
  shoot("pour");
  // The second paint streams down from its tipped cup into the first.
  const eng::Color streaming = pixelAt(::ColorCreator::kPaintAt + eng::Vec2{0.1f, 0.9f});
  EXPECT_TRUE(near(streaming, c->GetColorFomId(paints.second))) << text(streaming);
  engine->input().release(screen(at(c->colorMix)));
  ASSERT_TRUE(waitForTheBlend(*c));
  frames(30);
  shoot("mixed");
  // The pot holds the card's colour; the card shows it; the buckets are faded until the check,
  // the red one still reddish.
  const eng::Color target = c->TargetColour();
  EXPECT_TRUE(near(pixelAt(::ColorCreator::kPaintAt + eng::Vec2{-1.0f, 0}), target)) << text(pixelAt(::ColorCreator::kPaintAt + eng::Vec2{-1.0f, 0}));
  EXPECT_TRUE(near(pixelAt(::ColorCreator::kSwatchAt), target)) << text(pixelAt(::ColorCreator::kSwatchAt));
  const eng::Color redBucket = pixelAt({::ColorCreator::bucketX(1), ::ColorCreator::kBucketY - 0.2f});
  EXPECT_GT(redBucket.g, c->red.g + 0.2f) << text(redBucket);
  EXPECT_GT(redBucket.r, redBucket.g + 0.15f) << text(redBucket);

  for (int round = 0; round < c->iterations; ++round) {
    if (round > 0) {
      ASSERT_TRUE(mix(*c, bucketsFor(*c)));
    }
    tap(c->check);
  }
  ASSERT_TRUE(c->gameFinished);
  frames(30);
  shoot("end");
  eng::Object* panel = c->endPopUp->find("Panel");
  ASSERT_NE(panel, nullptr);
  const eng::Rect r = eng::RectTransform::of(*panel).screenRect();
  const eng::Color paper = renderer().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.45f));
  EXPECT_GT(paper.r, 0.9f) << text(paper);
  EXPECT_GT(paper.g, 0.85f) << "the pop-up's paper over the paint corner";
  EXPECT_LT(paper.b, paper.r);
}

}  // namespace
