// The sleepy sheep drawn headless as the child sees it: the transition screen with Suvi asleep
// in her room, play with the hand over the meadow and a sheep in the air, the lose panel with
// its button, and the end pop-up of the chapter's closing scene; a few known pixels of each.
// The PNGs land in screenshots/ under the test's working folder.
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/SleepSheepFixture.h"

namespace {

namespace course = SleepSheep::course;

bool near(eng::Color a, eng::Color b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

std::string shot(const std::string& name) {
  std::filesystem::create_directories("screenshots");
  return (std::filesystem::path("screenshots") / name).string();
}

class SleepSheepScreens : public test::SleepSheep {
 protected:
  SleepSheepScreens() {
    // The real looks, wallet and pop-up; the sounds stay recorded.
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
    content.meadows.resize(1);  // the hills
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color at(eng::Vec2 world) {
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  /// A pixel of the screen given from the top left, as the art's numbers are.
  eng::Color px(int x, int y) { return renderer().pixel(x, 749 - y); }
};

const eng::Color kNight = eng::Color::rgb(0x2B3A6B), kMeadow = eng::Color::rgb(0x3E8A64), kFence = eng::Color::rgb(0xE6D2B5),
                 kMoon = eng::Color::rgb(0xFFF0B3), kWool = eng::Color::rgb(0xFFFFFF);

TEST_F(SleepSheepScreens, TransitionPlayTheLosePanelAndTheEndLookAsDrawn) {
  content.sheep.resize(1);  // the white sheep
  lengths["Lullaby"] = 9;
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  EXPECT_TRUE(near(renderer().pixel(120, 60), characterLook(Characters::Suvi).main)) << "Suvi's purple band at the bottom";
  eng::Object* room = root().transitionBackground->child(0)->find("SuviAsleep(Clone)");
  ASSERT_NE(room, nullptr);
  const eng::Rect r = room->get<eng::RectTransform>()->screenRect();
  auto onPicture = [&](float x, float y) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + x / 600 * r.w), static_cast<int>(r.y + r.h - y / 400 * r.h));
  };
  EXPECT_TRUE(near(onPicture(360, 250), characterLook(Characters::Suvi).main)) << "the blanket";
  EXPECT_TRUE(near(onPicture(330, 170), eng::Color::rgb(0x1F2A52))) << "the night in the window";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("sleepsheep_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForRun());
  ASSERT_TRUE(framesUntil([&] { return c->hand && c->hand->object().activeSelf(); }, 60));
  ASSERT_TRUE(jumpAtBest());
  frames(24);  // high over the fence
  renderer().renderNow();
  EXPECT_TRUE(near(px(300, 200), kNight)) << "the night sky";
  EXPECT_TRUE(near(px(300, 640), kMeadow)) << "the meadow";
  EXPECT_TRUE(near(at({course::kFenceX, course::kFloorY + 0.5f}), kFence)) << "the middle picket";
  EXPECT_TRUE(near(px(1150, 100), kMoon)) << "the moon";
  const eng::Vec2 feet = sheep().transform().position().xy();
  EXPECT_GT(feet.y, course::kFloorY + 1.f) << "the sheep is in the air";
  EXPECT_TRUE(near(at(feet + eng::Vec2{-0.03f, 0.72f}), kWool)) << "the sheep's wool";
  EXPECT_TRUE(near(at(c->hand->transform().position().xy() + eng::Vec2{0.15f, -1.1f}), eng::Color::rgb(0xFFD9B8), 0.1f))
      << "the hand below its fingertip";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("sleepsheep_play.png")));

  // The next sheep is not jumped: it bumps into the fence, Suvi wakes, the panel comes.
  ASSERT_TRUE(waitForNextRun());
  ASSERT_TRUE(framesUntil([&] { return c->dead; }, 60 * 6));
  frames(60);
  renderer().renderNow();
  const eng::Rect card = c->sheepLose->find("Card")->get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(renderer().pixel(static_cast<int>(card.x + card.w - 50), static_cast<int>(card.y + card.h - 50)),
                   characterLook(Characters::Suvi).light))
      << "the card in Suvi's light colour";
  const eng::Rect retry = c->sheepLose->find("Card/Retry")->get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(renderer().pixel(static_cast<int>(retry.x + retry.w * 0.12f), static_cast<int>(retry.center().y)),
                   characterLook(Characters::Suvi).main, 0.1f))
      << "the round retry button";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("sleepsheep_lose.png")));

  tapUi(*c->sheepLose->find("Card/Retry"));
  while (!c->ending()) {
    ASSERT_LT(sheep().runs, 8);
    ASSERT_TRUE(jumpAtBest());
    const int runs = sheep().runs;
    ASSERT_TRUE(framesUntil([&] { return c->ending() || sheep().runs > runs; }, 60 * 8));
  }
  EXPECT_EQ(c->sky->lit(), static_cast<int>(c->sky->stars.size())) << "every star shines once the lullaby is over";
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 4));
  frames(90);
  renderer().renderNow();
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(renderer().pixel(static_cast<int>(panel.x + 50), static_cast<int>(panel.center().y)), eng::Color::rgb(0xFFF7E6)))
      << "the pop-up's panel";
  EXPECT_TRUE(c->endPopUp->find("Panel/Continue")->activeInHierarchy());
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("sleepsheep_end.png")));
}

}  // namespace
