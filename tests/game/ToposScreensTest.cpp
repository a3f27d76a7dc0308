// The leak repair drawn headless as the child sees it: the transition screen in Keld's look with
// the leaking pipe, play with a leak, a duck, Keld and the mixer, and the end pop-up; a few known
// pixels of each. The PNGs land in screenshots/ under the test's working folder.
#include <filesystem>

#include "components/ProgressBarUI.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "presentation/Hormignator.h"
#include "tests/game/ScreenPixels.h"
#include "tests/game/ToposFixture.h"

namespace {

using test::near;
using test::shot;

class ToposScreens : public test::Topos {
 protected:
  ToposScreens() {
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
  /// A point of a spot's picture, given in its own units: through its mirror and scale.
  static eng::Vec2 onPicture(const eng::Ref<eng::Object>& picture, eng::Vec2 local) { return picture->transform().world().apply(local); }
};

const eng::Color kWater = eng::Color::rgb(0x4FA3F7), kDuck = eng::Color::rgb(0xFFD23F), kOrange = eng::Color::rgb(0xF28C28);

TEST_F(ToposScreens, TransitionPlayAndThePopUpLookAsDrawn) {
  content.walls.resize(1);  // the shop
  ::Topos::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  const CharacterLook& keld = characterLook(Characters::Keld);
  EXPECT_TRUE(near(renderer().pixel(120, 60), keld.main)) << "Keld's green band at the bottom";
  eng::Object* leaks = root().transitionBackground->child(0)->find("Leaks(Clone)");
  ASSERT_NE(leaks, nullptr);
  const eng::Rect r = leaks->get<eng::RectTransform>()->screenRect();
  auto onTransition = [&](float px, float py) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 600 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onTransition(262, 112), kDuck)) << "the duck's head on the pipe";
  EXPECT_TRUE(near(onTransition(360, 345), kWater)) << "the puddle";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("topos_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  const int first = waitForLeak();
  ASSERT_GE(first, 0);
  frames(70);  // the hand's first tap
  renderer().renderNow();
  EXPECT_TRUE(near(at(c->hand->transform().position().xy() + eng::Vec2{0.25f, -0.5f}), eng::Color::rgb(0xFFD9B8), 0.1f))
      << "the hand below its fingertip, on the leak";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("topos_hand.png")));
  tap(static_cast<std::size_t>(first));

  spot(1).SetAsLeak();
  spot(5).SetAsFakeLeak();
  spot(8).SetAsLeak();
  tap(8);          // plugged: the mixer throws its concrete there
  ASSERT_TRUE(framesUntil([&] { return !c->mixer->busy(); }, 60 * 4)) << "both patches set, the mixer turns again";
  ASSERT_EQ(c->mixer->filled(), 2);
  frames(5);  // the rigs take their resting pose
  renderer().renderNow();
  EXPECT_TRUE(near(at(onPicture(spot(1).leakAnim, {0.26f, 1.12f})), kWater)) << "the spray of the open leak";
  EXPECT_TRUE(near(at(onPicture(spot(5).fake, {-0.4f, 0.2f})), kDuck)) << "the duck on the pipe";
  EXPECT_TRUE(near(at({-5.6f, -2.15f}), keld.main)) << "Keld's apron";
  EXPECT_TRUE(near(at(spot(8).transform().position().xy()), eng::Color::rgb(0xA7B1BB), 0.1f)) << "the concrete patch";
  EXPECT_TRUE(near(renderer().pixel(1224, 92), kOrange)) << "the mixer's drum";
  EXPECT_TRUE(near(at({0, 0.5f}), eng::Color::rgb(0xEEF4F8), 0.03f) || near(at({0, 0.5f}), eng::Color::rgb(0xE0EAF2), 0.03f))
      << "the tiles of the wall";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("topos_play.png")));

  c->End(true);
  frames(60);
  renderer().renderNow();
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.y + 10)), eng::Color::rgb(0xEEF4F8), 0.03f))
      << "the pop-up's panel covers the wall";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("topos_end.png")));
}

TEST_F(ToposScreens, EverySpotOfEveryWallSitsOnAPipeOfItsPicture) {
  const ::Topos::WallFile shipped = content;
  ASSERT_GE(shipped.walls.size(), 2u);
  startGame();
  for (const ::Topos::Wall& wall : shipped.walls) {
    SCOPED_TRACE(wall.name);
    content.walls = {wall};
    ManagerScenes::LoadScene(2);
    frames(2);
    ::Topos::Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    frames(30);  // before the first spawn: the bare wall
    renderer().renderNow();
    for (const eng::Vec2 p : wall.spots) {
      const eng::Color seen = at(p);
      EXPECT_TRUE(near(seen, eng::Color::rgb(0x7D9BB5)) || near(seen, eng::Color::rgb(0xC9DAE8)))
          << "the spot " << p.x << " " << p.y << " is on a pipe's run, not on a joint, a collar or the tiles";
    }
    EXPECT_TRUE(eng::saveScreenshot(*engine, shot("topos_wall_" + wall.name + ".png")));
    win(2);  // the next load goes straight to play
  }
}

}  // namespace
