// What the child sees in the jigsaw gallery, drawn headless: the gallery of a new profile and
// of one with pictures open, the difficulty pop-up, a board in play and a finished picture. The
// frames are written as PNG files (into the temporary folder, "quorvalen-screens") for a person
// to look at, and a few known pixels are checked.
#include "engine/render/Texture.h"
#include "tests/game/PuzzleFixture.h"

namespace {

class PuzzleScreens : public test::Gallery {
 protected:
  /// A point just inside the lower left corner of gallery picture i.
  eng::Vec2 pictureCorner(int i) {
    const eng::Rect r = controller()->imageMenuImages[static_cast<std::size_t>(i)]->object().get<eng::RectTransform>()->screenRect();
    return {r.x + 5, r.y + 5};
  }
  /// A pixel of the frame as it is now.
  eng::Color pixel(eng::Vec2 p) {
    renderer().renderNow();
    return renderer().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static float gap(eng::Color a, eng::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
};

TEST_F(PuzzleScreens, TheGalleryOfANewProfileIsAllClosed) {
  open();
  shoot("puzzle_gallery_new");
  const eng::Color locked = eng::Color::rgb(0xD7DEE5);
  for (int i : {0, 13, 39}) EXPECT_LT(gap(pixel(pictureCorner(i)), locked), 0.06f) << "the locked card of picture " << i;
}

TEST_F(PuzzleScreens, OpenPicturesThePopUpABoardInPlayAndTheFinishedPicture) {
  open({0, 1, 2, 3, 6, 10, 11, 14, 20, 22, 24, 25, 30, 33, 38});
  shoot("puzzle_gallery_open");
  const eng::Color locked = eng::Color::rgb(0xD7DEE5);
  EXPECT_GT(gap(pixel(pictureCorner(14)), locked), 0.1f) << "picture 14 shows itself";
  EXPECT_LT(gap(pixel(pictureCorner(15)), locked), 0.06f);

  tapPicture(14);
  frames(30);
  shoot("puzzle_popup");
  EXPECT_LT(gap(pixel({560, 150}), eng::Color::rgb(0xFFF7E6)), 0.06f) << "the pop-up's panel";
  EXPECT_LT(pixel({20, 300}).b, 0.7f) << "the gallery is shaded behind it";

  tap("PopUp/Panel/Difficulty2");
  frames(2);
  // an empty cell shows the tray; a placed piece shows the picture's own pixels there
  const auto picture = eng::Texture::fromSprite(controller()->puzzleImage, ::Puzzle::Puzzle::kPictureWidth, ::Puzzle::Puzzle::kPictureHeight);
  ASSERT_NE(picture, nullptr);
  const int first = topEntry();
  const eng::Vec2 at = slotPoint(first);
  EXPECT_LT(gap(pixel(at), eng::Color::rgb(0xF4F6F8)), 0.06f) << "the empty tray under piece " << first;
  for (int k = 0; k < 5; ++k) {
    place(topEntry());
    frames(2);
  }
  const ::Puzzle::PixelRect cell = board()->cut()->cell(first);
  const eng::Color want = picture->pixel(cell.left + cell.width / 2, cell.bottom + cell.height / 2);
  EXPECT_LT(gap(pixel(at), want), 0.08f) << "piece " << first << " in its place shows its part of the picture";

  tap(board()->object().name() + "/ListCanvas/HintButton");
  const int held = topEntry();
  engine->input().press(entryPoint(held));
  frames(6);
  for (int s = 1; s <= 6; ++s) {
    engine->input().move(eng::Vec2::lerp(entryPoint(held), slotPoint(held), static_cast<float>(s) / 10.f));
    frames(1);
  }
  frames(30);
  shoot("puzzle_board_play");
  engine->input().release(slotPoint(held));
  frames(2);

  placeAll();
  frames(90);
  shoot("puzzle_finished");
  ASSERT_NE(board(), nullptr);
  EXPECT_LT(gap(pixel(at), want), 0.08f) << "the whole picture";
}

}  // namespace
