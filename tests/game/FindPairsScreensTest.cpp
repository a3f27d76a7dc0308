// What the child sees of the memory cards, drawn headless: the transition with its rain, the
// table with a card turned up, and the end pop-up. The frames are written into the temporary
// folder ("quorvalen-screens/findpairs_*.png") for a person to look at.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/FindPairsFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;

class FindPairsScreens : public test::FindPairs {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / ("findpairs_" + name + ".png")).string())) << name;
  }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 p = screen(world);
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  /// A point of a card, given in the card picture's pixels from its top left (140 x 190).
  eng::Color cardPixel(int place, float px, float py) {
    const eng::Vec3 at = card(place).transform().position();
    const float scale = controller()->transform().localScale().x;
    return pixelAt({at.x + (px - 70) / 100 * scale, at.y - (py - 95) / 100 * scale});
  }
  static std::string text(eng::Color c) { return fmt::format("{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b); }
};

TEST_F(FindPairsScreens, TransitionTableAndPopUp) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(40);
  renderer().renderNow();
  shoot("transition");
  // Brax's orange card back on the transition picture, left of the first umbrella.
  eng::Object* container = root().transitionBackground->child(0);
  ASSERT_NE(container, nullptr);
  ASSERT_GT(container->childCount(), 0u);
  const eng::Rect shown = eng::RectTransform::of(*container->child(0)).screenRect();
  const eng::Color back = renderer().pixel(static_cast<int>(shown.x + shown.w * (100.f / 600)),
                                           static_cast<int>(shown.y + shown.h * (200.f / 400)));
  EXPECT_TRUE(near(back, eng::Color::rgb(0xF28C28))) << text(back);
  // The rain falls over the screen: some of its streaks are drawn.
  eng::Object* rain = c->transitionRain.get();
  ASSERT_NE(rain, nullptr);
  int streaks = 0;
  for (int x = 0; x < 1334; x += 2)
    for (int y = 150; y < 600; y += 2)
      if (near(renderer().pixel(x, y), eng::Color::rgb(0xD7EBFF), 0.03f)) ++streaks;
  EXPECT_GT(streaks, 20);

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  ASSERT_TRUE(turnUp(0));
  frames(2);
  renderer().renderNow();
  shoot("play");
  // The turned card shows its cream face, the others their orange backs with the white frame.
  EXPECT_TRUE(near(cardPixel(0, 14, 14), eng::Color::rgb(0xFFF6EC))) << text(cardPixel(0, 14, 14));
  for (int p : {1, 2, 3}) {
    EXPECT_TRUE(near(cardPixel(p, 30, 40), eng::Color::rgb(0xF28C28))) << p << " " << text(cardPixel(p, 30, 40));
    EXPECT_TRUE(near(cardPixel(p, 18, 95), eng::Color::white())) << p << " " << text(cardPixel(p, 18, 95));
  }
  // The wall of Brax's room above the table.
  EXPECT_TRUE(near(pixelAt({-6.f, 3.2f}), eng::Color::rgb(0xE4F0FA))) << text(pixelAt({-6.f, 3.2f}));

  for (int level = 0; level < static_cast<int>(c->levels.size()); ++level) {
    if (level > 0) {
      ASSERT_TRUE(waitForTheDeal(level));
    }
    findAllPairs();
  }
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 90));
  frames(30);
  renderer().renderNow();
  shoot("end");
  eng::Object* panel = c->endPopUp->find("Panel");
  ASSERT_NE(panel, nullptr);
  const eng::Rect r = eng::RectTransform::of(*panel).screenRect();
  const eng::Color paper = renderer().pixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.45f));
  EXPECT_GT(paper.r, 0.9f) << text(paper);
  EXPECT_GT(paper.g, 0.85f) << "the pop-up's paper over the table";
}

}  // namespace
