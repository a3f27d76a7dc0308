// How a picture is cut into jigsaw pieces: the pieces tile the picture exactly, are real jigsaw
// shapes rather than squares, differ from board to board, and are cut from the picture's own
// pixels only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "games/Puzzle/JigsawCut.h"
#include "games/Puzzle/PieceCutter.h"

namespace {

using Puzzle::JigsawCut;
using Puzzle::PixelRect;

TEST(PuzzleCut, PiecesCoverEveryPixelOfThePictureOnceWithTabsAndBlanks) {
  struct Case {
    int columns, rows, width, height;
    unsigned seed;
  };
  for (const Case c : {Case{2, 2, 240, 180, 1}, Case{3, 3, 240, 180, 2}, Case{4, 4, 360, 270, 3}, Case{5, 3, 300, 180, 4}}) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    eng::Random random(c.seed);
    const JigsawCut cut(c.columns, c.rows, c.width, c.height, random);
    std::vector<float> sum(static_cast<std::size_t>(c.width * c.height), 0.f);
    for (int id = 0; id < cut.count(); ++id) {
      const PixelRect b = cut.block(id), cell = cut.cell(id);
      ASSERT_GE(b.left, 0);
      ASSERT_LE(b.right(), c.width);
      const std::vector<float> mask = Puzzle::coverage(cut.outline(id), b);
      int outsideCell = 0, missingInCell = 0;
      for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
          const float m = mask[static_cast<std::size_t>(y * b.width + x)];
          sum[static_cast<std::size_t>((b.bottom + y) * c.width + b.left + x)] += m;
          const int px = b.left + x, py = b.bottom + y;
          const bool inCell = px >= cell.left && px < cell.right() && py >= cell.bottom && py < cell.top();
          if (!inCell && m > 0.99f) ++outsideCell;
          if (inCell && m < 0.01f) ++missingInCell;
        }
      // every piece has at least one shared edge, so a tab out of its cell or a blank in it
      EXPECT_GT(outsideCell + missingInCell, 50) << "piece " << id << " is cut square";
    }
    int off = 0;
    for (float s : sum) off += std::abs(s - 1) > 0.02f;
    EXPECT_EQ(off, 0) << "pixels covered by no piece or by two";
  }
}

TEST(PuzzleCut, TwoBoardsAreCutDifferently) {
  eng::Random a(7), b(8);
  const JigsawCut one(4, 4, 720, 540, a), two(4, 4, 720, 540, b);
  int differ = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) differ += one.rightKnob(c, r).side != two.rightKnob(c, r).side;
  EXPECT_GT(differ, 0);
}

// A picture drawn smaller than the board asks for must not give pieces reaching past it.
TEST(PuzzleCut, CutOutsAreClampedToThePicturesTexture) {
  eng::Random random(5);
  const JigsawCut cut(3, 3, 720, 540, random);
  eng::Texture picture(500, 400, eng::Color::rgb(0x3BB273));
  for (int id = 0; id < cut.count(); ++id) {
    SCOPED_TRACE("piece " + std::to_string(id));
    const Puzzle::CutOut piece = Puzzle::cutPiece(picture, cut, id, eng::Color::rgb(0x2E3A46, 0));
    EXPECT_GE(piece.block.left, 0);
    EXPECT_GE(piece.block.bottom, 0);
    EXPECT_LE(piece.block.right(), picture.width());
    EXPECT_LE(piece.block.top(), picture.height());
    if (piece.block.width == 0 || piece.block.height == 0) {
      EXPECT_EQ(piece.texture, nullptr) << "nothing of it lies on the picture";
      continue;
    }
    ASSERT_NE(piece.texture, nullptr);
    EXPECT_EQ(piece.texture->width(), piece.block.width);
    EXPECT_EQ(piece.texture->height(), piece.block.height);
  }
  // the middle of the lower left piece's cell is the picture's own green, fully shown
  const int corner = cut.columns() * (cut.rows() - 1);
  const Puzzle::CutOut first = Puzzle::cutPiece(picture, cut, corner, eng::Color::rgb(0x2E3A46, 0));
  const PixelRect cell = cut.cell(corner);
  const eng::Color mid = first.texture->pixel(cell.left + cell.width / 2 - first.block.left, cell.bottom + cell.height / 2 - first.block.bottom);
  EXPECT_NEAR(mid.g, 0xB2 / 255.f, 0.01f);
  EXPECT_NEAR(mid.a, 1, 0.01f);
}

}  // namespace
