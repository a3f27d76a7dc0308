// What the child sees in the jigsaw gallery, drawn headless and written as PNG files (into the
// temporary folder, "quorvalen-screens") for a person to look at, with a few known pixels checked.
#include "tests/game/PuzzleFixture.h"

namespace {

class PuzzleScreens : public test::Gallery {};

TEST_F(PuzzleScreens, GalleryBoardAndFinishedPicture) {
  open({0, 1, 2, 14, 20});
  shoot("puzzle_gallery_open");
  tapPicture(14);
  frames(30);
  shoot("puzzle_popup");
  tap("PopUp/Panel/Difficulty2");
  frames(2);
  for (int k = 0; k < 5; ++k) { place(topEntry()); frames(2); }
  tap("Board4x4(Clone)/ListCanvas/HintButton");
  const int id = topEntry();
  engine->input().press(entryPoint(id));
  frames(6);
  for (int s = 1; s <= 6; ++s) { engine->input().move(eng::Vec2::lerp(entryPoint(id), slotPoint(id), s / 10.f)); frames(1); }
  frames(30);
  shoot("puzzle_board_play");
  engine->input().release(slotPoint(id));
  frames(2);
  placeAll();
  frames(90);
  shoot("puzzle_finished");
}

}  // namespace
