// The picture crossword drawn headless as the child sees it: the transition screen in Keld's look
// with his board of picture cards, play with the hand over the grid and a trace under way, and
// the end pop-up; a few known pixels of each. The PNGs land in screenshots/ under the test's
// working folder.
#include <cmath>
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "games/Crossword/Layout.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/CrosswordFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

class CrosswordScreens : public test::Crossword {
 protected:
  CrosswordScreens() {
    // The real looks, wallet and pop-up; the sounds stay recorded.
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 s = screen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::Vec2 centre(const ::Crossword::Controller& c, Cell cell) const { return c.cellAt(cell)->transform().position().xy(); }
};

const eng::Color kWhite = eng::Color::white(), kCream = eng::Color::rgb(0xFFF6EC);

TEST_F(CrosswordScreens, TransitionPlayAndThePopUpLookAsDrawn) {
  ::Crossword::Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  const CharacterLook& keld = characterLook(Characters::Keld);
  EXPECT_TRUE(near(renderer().pixel(120, 60), keld.main)) << "Keld's green band at the bottom";
  eng::Object* cards = root().transitionBackground->child(0)->find("Cards(Clone)");
  ASSERT_NE(cards, nullptr);
  const eng::Rect r = cards->get<eng::RectTransform>()->screenRect();
  auto onTransition = [&](float px, float py) {  // a point of the 600 x 400 picture, from its top left
    return renderer().pixel(static_cast<int>(r.x + px / 600 * r.w), static_cast<int>(r.y + r.h - py / 400 * r.h));
  };
  EXPECT_TRUE(near(onTransition(80, 170), keld.main)) << "the board of cards";
  EXPECT_TRUE(near(onTransition(160, 100), kWhite)) << "the first card";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("crossword_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForGrid(*c));
  frames(90);  // the hand is back on the word's first picture
  trace(*c, {{0, 0}, {0, 1}}, false);
  renderer().renderNow();
  const CharacterLook& suvi = characterLook(Characters::Suvi);
  const eng::Vec2 gap = (centre(*c, {0, 0}) + centre(*c, {0, 1})) * 0.5f;
  EXPECT_TRUE(near(pixelAt(gap), suvi.main)) << "the trace's band between its cells";
  EXPECT_TRUE(near(pixelAt(centre(*c, {0, 0}) + eng::Vec2{-0.62f, 0}), suvi.light)) << "the first cell lit";
  EXPECT_TRUE(near(pixelAt(centre(*c, {3, 3}) + eng::Vec2{-0.62f, 0}), kWhite)) << "an untraced tile";
  EXPECT_TRUE(near(pixelAt(centre(*c, {3, 3}) + eng::Vec2{0.75f, 0}), keld.main)) << "the board between tiles";
  const eng::Vec2 slot = c->solutionObjects[0]->transform().position().xy();
  EXPECT_TRUE(near(pixelAt(slot + eng::Vec2{-0.55f, 0.55f}), kCream)) << "the word's first slot";
  EXPECT_TRUE(near(pixelAt(::Crossword::kKeldFeet + eng::Vec2{0, 1.3f}), keld.main)) << "Keld's apron";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("crossword_play.png")));
  engine->input().release(at(*c, {0, 1}));
  frames(1);

  c->End(true);
  frames(60);
  renderer().renderNow();
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  const eng::Vec2 middle = panel.center();
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(middle.x), static_cast<int>(panel.y + 10)), kWhite, 0.03f))
      << "the pop-up's panel covers the grid";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("crossword_end.png")));
}

}  // namespace
