// The coordinates grid drawn headless as the child sees it: the transition screen in Heli's
// look with the town in the rain, play with the column and row asked for lit and burning
// houses on the board, and the end pop-up; a few known pixels of each. The PNGs land in
// screenshots/ under the test's working folder.
#include <cmath>
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/BattleshipsWorldFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

class BattleshipsWorldScreens : public test::BattleshipsWorld {
 protected:
  BattleshipsWorldScreens() {
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  eng::Color pixelAt(eng::Vec2 world) {
    const eng::Vec2 s = screen(eng::Vec3{world, 0});
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::Color pixelOf(const eng::Object& ui, float fx, float fy) {  // a point of a UI rectangle, from its top left
    const eng::Rect r = ui.get<eng::RectTransform>()->screenRect();
    return renderer().pixel(static_cast<int>(r.x + fx * r.w), static_cast<int>(r.y + r.h - fy * r.h));
  }
};

const eng::Color kCell = eng::Color::rgb(0xE6F5DA), kCellLit = eng::Color::rgb(0xFFF6C9), kPaper = eng::Color::rgb(0xFFFBEA),
                 kGrass = eng::Color::rgb(0x8FD694), kSoot = eng::Color::rgb(0xC9D3DC);

TEST_F(BattleshipsWorldScreens, TransitionPlayAndThePopUpLookAsDrawn) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);  // grown in
  renderer().renderNow();
  const CharacterLook& heli = characterLook(Characters::Heli);
  EXPECT_TRUE(near(renderer().pixel(120, 60), heli.main)) << "Heli's yellow band at the bottom";
  eng::Object* town = root().transitionBackground->child(0)->find("Town(Clone)");
  ASSERT_NE(town, nullptr);
  EXPECT_TRUE(near(pixelOf(*town, 0.1f, 0.94f), kGrass)) << "the grass under the town's houses";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleshipsworld_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForTown(*c));
  while (c->settedPossitions.size() > 1) tapTarget(*c);  // seven found, the last two burning
  frames(120);  // every label has faded in
  renderer().renderNow();
  const float cell = c->firstBoard->GetCellSize().x;
  const int x = c->p_x_0, y = c->p_y_0;
  const eng::Vec2 target = c->firstBoard->GetCellPosition(x, y).xy();
  EXPECT_TRUE(near(pixelAt(target), kCellLit)) << "the cell asked for, lit";
  const auto [ex, ey] = emptyCell(*c);
  const eng::Vec2 empty = c->firstBoard->GetCellPosition(ex, ey).xy();
  const bool emptyLit = ex == x || ey == y;
  EXPECT_TRUE(near(pixelAt(empty), emptyLit ? kCellLit : kCell)) << "an empty cell";
  for (const auto& p : c->firstPlacements)
    if (p.script->sprite->sprite == c->fireBuilding) {
      const eng::Vec2 at = p.buildingObject->transform().position().xy();
      EXPECT_TRUE(near(pixelAt(at + eng::Vec2{-0.24f, -0.3f} * cell), kSoot)) << "a burning house's sooty wall";
    }
  EXPECT_TRUE(near(pixelOf(c->piecesPanel->object(), 0.2f, 0.75f), kPaper)) << "Heli's pad";
  EXPECT_TRUE(near(pixelOf(c->piecesPanel->object(), 0.05f, 0.5f), heli.main)) << "its yellow board";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleshipsworld_play.png")));

  tapTarget(*c);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 180));
  frames(60);
  renderer().renderNow();
  const eng::Rect panel = c->endPopUp->find("Panel")->get<eng::RectTransform>()->screenRect();
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.y + 10)), kCell, 0.03f))
      << "the pop-up's panel covers the grid";
  EXPECT_FALSE(c->piecesPanel->object().activeInHierarchy()) << "the pad goes under the pop-up";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleshipsworld_end.png")));
}

}  // namespace
