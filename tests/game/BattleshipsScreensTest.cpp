// The duel drawn headless as the child sees it: the transition screen in the neutral look with
// the two boats on their sea, a match under way with a splash and a flame on Keld's sea, and the
// end pop-up; a few known pixels of each. The PNGs land in screenshots/ under the test's folder.
#include <cmath>
#include <filesystem>

#include "engine/platform/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/BattleshipsFixture.h"
#include "tests/game/ScreenPixels.h"

namespace {

using test::near;
using test::shot;

const eng::Color kSeaLight = eng::Color::rgb(0xA9D1FF), kWhite = eng::Color::white(), kFlame = eng::Color::rgb(0xF25C54),
                 kChildBoat = eng::Color::rgb(0xF28C28), kKeldGreen = eng::Color::rgb(0x3BB273);

class BattleshipsScreens : public test::Battleships {
 protected:
  // The base fixture's constructor has already run, so these default values replace whatever it
  // left in the four seams.
  BattleshipsScreens() {
    seams::presentation() = seams::PresentationSeam{};
    seams::rewards() = seams::RewardsSeam{};
    seams::endPopUp() = seams::EndPopUpSeam{};
    seams::ui() = seams::UiSeam{};
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  /// A point of a rectangle on screen, given in parts of it from its top left.
  eng::Color pixelIn(eng::Rect r, float fx, float fy) {
    // Screen rows count up from the bottom while fy counts down from the top, hence the
    // subtraction: fy 0 is the top edge and 0.65 lies a little below the middle.
    return renderer().pixel(static_cast<int>(r.x + fx * r.w), static_cast<int>(r.y + r.h - fy * r.h));
  }
  eng::Rect rectOf(const eng::Object& o) { return o.get<eng::RectTransform>()->screenRect(); }
};

TEST_F(BattleshipsScreens, TransitionMatchAndThePopUpLookAsDrawn) {
  // The match is not started yet, so the transition screen can be read first; pressPlayAndWait
  // below moves on from it.
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  frames(30);
  renderer().renderNow();
  EXPECT_TRUE(near(renderer().pixel(120, 60), characterLook(Characters::Extra).main)) << "the neutral band at the bottom";
  eng::Object* duel = root().transitionBackground->child(0)->find("Duel(Clone)");
  ASSERT_NE(duel, nullptr);
  const eng::Rect picture = rectOf(*duel);
  // The points are written as pixels of a 480 by 320 picture and divided by its size, so they
  // follow the picture whatever its size on screen.
  EXPECT_TRUE(near(pixelIn(picture, 40.f / 480, 40.f / 320), kSeaLight)) << "the sea of squares";
  EXPECT_TRUE(near(pixelIn(picture, 140.f / 480, 253.f / 320), kChildBoat)) << "the child's boat";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleships_transition.png")));

  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForTurn(*c));
  ASSERT_TRUE(startMatch(*c));
  // Boats of three are used up before those of two, so row 0 gets a boat of three, which the hull
  // check near the end relies on. The entry is looked up again on each pass because its amount can
  // run out. Rows 0, 2 and 4 keep an empty row between the boats.
  for (int row : {0, 2, 4}) {
    ::Battleships::PanelShip* e = entry(*c, 3)->amount > 0 ? entry(*c, 3) : entry(*c, 2);
    drag(*game::touchPoint(e->object()), {cellPoint(*c, true, 0, row)});
  }
  tapObject(c->placementFinishPanel->find("Button"));
  ASSERT_TRUE(c->playerTurn);
  // One cell of Keld's sea without a boat and one with, so that the two shots leave one splash and
  // one flame.
  Cell* water = cells(*c, false, false).front();
  Cell* boat = cells(*c, false, true).front();
  fire(*c, water->x, water->y);
  // The second shot needs the turn back, so the test waits here before firing again.
  ASSERT_TRUE(waitForTurn(*c));
  fire(*c, boat->x, boat->y);
  ASSERT_TRUE(waitForTurn(*c));
  frames(30);
  renderer().renderNow();
  Cell* calm = nullptr;
  // Keeps the last boatless cell that was not hit; any would do, and the one just fired at is
  // skipped by its hit flag.
  for (Cell* k : cells(*c, false, false))
    if (!k->hit) calm = k;
  ASSERT_NE(calm, nullptr);
  EXPECT_TRUE(near(pixelIn(rectOf(calm->object()), 0.5f, 0.5f), kSeaLight)) << "a square not fired at";
  EXPECT_TRUE(near(pixelIn(rectOf(water->marker->object()), 0.5f, 0.5f), kWhite)) << "the splash";
  EXPECT_TRUE(near(pixelIn(rectOf(boat->marker->object()), 0.5f, 0.65f), kFlame)) << "the flame on Keld's boat";
  const eng::Rect keldSea = c->enemyGridRectTransform->screenRect();
  // Nine pixels left of the grid at half its height, which is outside the cells and on the frame.
  EXPECT_TRUE(near(renderer().pixel(static_cast<int>(keldSea.x - 9), static_cast<int>(keldSea.y + keldSea.h / 2)), kKeldGreen))
      << "the frame of Keld's sea";
  Cell* mine = c->CellAt(true, 1, 0);
  const eng::Rect mineRect = rectOf(mine->object());
  // This reads the renderer directly, where y grows upwards, so 0.2 is a fifth of the cell above
  // its bottom edge; through pixelIn it would be 0.8.
  const eng::Color hull = renderer().pixel(static_cast<int>(mineRect.x + mineRect.w / 2), static_cast<int>(mineRect.y + mineRect.h * 0.2f));
  EXPECT_TRUE(near(hull, kChildBoat)) << "the child's boat of three along the top row: " << hull.r << " " << hull.g << " " << hull.b;
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleships_play.png")));

  // Ends the match directly instead of sinking the whole fleet, then gives the pop-up 60 frames to
  // appear.
  c->End(true);
  frames(60);
  renderer().renderNow();
  const eng::Rect panel = rectOf(*c->endPopUp->find("Panel"));
  // Only shows that the light sea colour is gone from a point ten pixels above the panel's bottom
  // edge; the panel's own colour is not checked.
  EXPECT_FALSE(near(renderer().pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.y + 10)), kSeaLight, 0.03f))
      << "the pop-up's panel covers the seas";
  EXPECT_TRUE(eng::saveScreenshot(*engine, shot("battleships_end.png")));
}

}  // namespace
