// The tidy-up game drawn headless as the child sees it: the transition screen with the messy
// room, play with the toys on the dusty floor and the outlines on the bookcase, the sweep with
// the broom in the finger, and the end pop-up of the chapter's closing scene; a few known pixels
// of each. The PNGs land in screenshots/ under the test's working folder.
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/TidyUpFixture.h"

namespace {

bool near(eng::Color a, eng::Color b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

std::string shot(const std::string& name) {
  std::filesystem::create_directories("screenshots");
  return (std::filesystem::path("screenshots") / name).string();
}

class TidyUpScreens : public test::TidyUp {
 protected:
  TidyUpScreens() {
    // The real looks, wallet and pop-up; the sounds stay recorded.
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color atWorld(eng::Vec2 world) {
    const eng::Vec2 s = screen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  /// A pixel of the screen given from the top left, as the art's numbers are.
  eng::Color px(int x, int y) { return renderer().pixel(x, 749 - y); }
};

const eng::Color kWall = eng::Color::rgb(0xE4F0FA), kFloor = eng::Color::rgb(0xF2DDBB), kWood = eng::Color::rgb(0xC98B4F),
                 kYellow = eng::Color::rgb(0xFFD23F), kOutline = eng::Color::rgb(0xEADFCC);

TEST_F(TidyUpScreens, TransitionPlayTheSweepAndTheEndLookAsDrawn) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(30);  // grown in
  renderer().renderNow();
  EXPECT_TRUE(near(renderer().pixel(120, 60), characterLook(Characters::Brax).main)) << "Brax's band at the bottom";
  eng::Object* card = root().transitionBackground->child(0)->find("MessyRoom(Clone)");
  ASSERT_NE(card, nullptr);
  const eng::Rect r = card->get<eng::RectTransform>()->screenRect();
  auto onPicture = [&](float x, float y) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + x / 600 * r.w), static_cast<int>(r.y + r.h - y / 400 * r.h));
  };
  EXPECT_TRUE(near(onPicture(30, 100), kWall)) << "the room's wall";
  EXPECT_TRUE(near(onPicture(100, 240), kYellow)) << "the yellow bucket";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("tidyup_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(90);  // the hand has taken the first toy
  renderer().renderNow();
  EXPECT_TRUE(near(px(1310, 40), kWall)) << "the wall above the bookcase";
  EXPECT_TRUE(near(px(700, 500), kFloor)) << "the floor in front of the wall";
  EXPECT_TRUE(near(px(766, 280), kWood)) << "the bookcase's frame";
  EXPECT_TRUE(near(px(357, 381), kYellow)) << "the bucket";
  // Every shelf toy's outline shows on its place, its own picture lies on the floor.
  for (int i = 0; i < static_cast<int>(c->toys.size()); ++i) {
    if (toy(i).isBucket) continue;
    SCOPED_TRACE(toy(i).object().name());
    int outline = 0;
    for (float dx = -0.4f; dx <= 0.4f; dx += 0.1f)
      for (float dy = -0.4f; dy <= 0.4f; dy += 0.1f) outline += near(atWorld(placeOf(i) + eng::Vec2{dx, dy}), kOutline, 0.03f);
    EXPECT_GT(outline, 3) << "the outline's pale fill";
  }
  EXPECT_TRUE(c->hand->object().activeSelf());
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("tidyup_play.png")));

  // Every toy put away, the broom in the finger halfway along a sweep.
  putAllAway();
  frames(60);
  eng::Vec2 finger = c->broomStart.xy();
  engine->input().press(screen(finger));
  frames(1);
  const eng::Vec2 grip = -::TidyUp::layout::kBristlesAt;
  moveFinger(finger, eng::Vec2{-5, -2.6f} + grip);
  moveFinger(finger, eng::Vec2{0, -2.6f} + grip, 40);
  renderer().renderNow();
  EXPECT_TRUE(near(atWorld(finger + ::TidyUp::layout::kBristlesAt + eng::Vec2{0.2f, 0}), kYellow, 0.1f)) << "the broom's bristles under the finger";
  EXPECT_TRUE(near(atWorld({-3, -2.6f}), kFloor)) << "a clean stripe behind the broom";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("tidyup_sweep.png")));

  for (int round = 0; round < 6 && !c->hasFinish; ++round) sweepRows(finger);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60));
  engine->input().release(screen(finger));
  frames(90);
  renderer().renderNow();
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(renderer().pixel(static_cast<int>(panel.x + 50), static_cast<int>(panel.center().y)), eng::Color::rgb(0xFFF7E6)))
      << "the pop-up's panel";
  EXPECT_TRUE(c->endPopUp->find("Panel/Continue")->activeInHierarchy());
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("tidyup_end.png")));
}

}  // namespace
