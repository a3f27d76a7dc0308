// The racing quiz drawn headless as the child sees it: the transition screen in Brax's look with
// the truck racing under its sum of dice, the start with the hand on the right box, the race
// with four boxes, and the end pop-up at the post office; a few known pixels of each. The PNGs
// land in screenshots/ under the test's working folder.
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/Racing/DotRow.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/RacingFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

class RacingScreens : public test::Racing {
 protected:
  RacingScreens() {
    // The real looks, wallet and pop-up; the sounds stay recorded.
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color at(eng::Vec2 world) {
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::Color atScreen(eng::Vec2 s) { return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y)); }
  static eng::Vec2 middleOf(const eng::Object& o) { return o.get<eng::RectTransform>()->screenRect().center(); }
  /// A point of the truck's pictures, in the pixels of its drawing (the truck's own space).
  eng::Vec2 onTruck(float px, float up) { return truck().transform().position().xy() + eng::Vec2{px, up} * 0.0052f; }
};

const eng::Color kOrange = eng::Color::rgb(0xF28C28), kBlue = eng::Color::rgb(0x2F7DE1), kGreen = eng::Color::rgb(0x3BB273),
                 kRoad = eng::Color::rgb(0x7D8B99), kWhite = eng::Color::rgb(0xFFFFFF), kInk = eng::Color::rgb(0x2E3A46);

TEST_F(RacingScreens, TransitionStartRaceAndThePopUpLookAsDrawn) {
  ::Racing::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  EXPECT_TRUE(near(renderer().pixel(120, 60), characterLook(Characters::Brax).main)) << "Brax's orange band at the bottom";
  eng::Object* race = root().transitionBackground->child(0)->find("Race(Clone)");
  ASSERT_NE(race, nullptr);
  const eng::Rect r = race->get<eng::RectTransform>()->screenRect();
  auto onTransition = [&](float px, float py) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 600 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onTransition(342, 305), kOrange, 0.1f)) << "the truck's cab";
  EXPECT_TRUE(near(onTransition(60, 380), kRoad, 0.1f)) << "the road";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("racing_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(70);  // the hand's first tap
  renderer().renderNow();
  EXPECT_TRUE(near(at(onTruck(100, 160)), kOrange)) << "the cab";
  EXPECT_TRUE(near(at(onTruck(-120, 180)), kBlue)) << "the dump bed";
  EXPECT_TRUE(near(at({truckX() + 6, 0.1f}), kRoad)) << "the road ahead";
  EXPECT_TRUE(near(atScreen(middleOf(*c->dotsX->dots[0])), kOrange)) << "the first number's dots";
  const int right = rightBox();
  eng::Object& box = *c->boxes[static_cast<std::size_t>(right)];
  EXPECT_TRUE(near(atScreen(middleOf(*c->boxDots[static_cast<std::size_t>(right)]->dots[0])), kGreen)) << "the answer's dots";
  const eng::Rect boxRect = box.get<eng::RectTransform>()->screenRect();
  EXPECT_TRUE(near(atScreen({boxRect.x + 20, boxRect.y + boxRect.h * 0.6f}), kWhite)) << "the box";
  EXPECT_TRUE(near(atScreen(c->hand->object().get<eng::RectTransform>()->screenRect().center()), eng::Color::rgb(0xFFD9B8), 0.12f))
      << "the hand over the right box";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("racing_start.png")));

  // Further down the track, past both markers: four boxes, the truck cruising by the houses.
  const ::Racing::Track& track = content.tracks.front();
  for (const float marker : {track.floor, track.drag}) {
    placeTruck(marker - 0.5f);
    tap(rightBox());
    frames(30);  // boosting past the marker
  }
  tap(rightBox());
  frames(40);
  ASSERT_EQ(c->shownBoxes(), 4);
  renderer().renderNow();
  EXPECT_TRUE(near(at(onTruck(100, 160)), kOrange)) << "the cab, followed by the camera";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("racing_race.png")));

  // Near the end: the view stops with the finish line in its middle, the truck rolls over it,
  // and the pop-up opens over the post office.
  const float lineX = c->finishLine->transform().position().x;
  placeTruck(lineX - 5);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 8));
  EXPECT_NEAR(cameraX(), lineX, 0.05f) << "the view stopped at the line";
  frames(60);
  renderer().renderNow();
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(atScreen({panel.center().x, panel.y + 10}), eng::Color::rgb(0xCDE8FF), 0.03f)) << "the pop-up's panel covers the sky";
  EXPECT_FALSE(near(renderer().pixel(20, 740), eng::Color::rgb(0xCDE8FF), 0.03f)) << "the shade over the sky";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("racing_end.png")));
}

}  // namespace
