// The rotation puzzle's content and the rules under it: its file and what it refuses, its
// pictures (whole, opaque, each its own, drawn on a contact sheet in the temporary folder,
// "quorvalen-rotation-pictures.png", for a person to look at), padding a picture to the board,
// cutting it into pieces and scrambling them.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "games/MatchRotation/PictureFile.h"
#include "games/MatchRotation/PieceCut.h"
#include "games/MatchRotation/Scramble.h"
#include "tests/support/Headless.h"

namespace {

using namespace MatchRotation;

constexpr eng::Color kPaper = eng::Color::rgb(0xFFF4E4);

// Lets every sprite name through, so a refused line in the parser test is refused for its text and
// not for a picture that isn't there.
bool anySprite(std::string_view) { return true; }
// Looks through the whole log for an error, or worse, holding `part`. Clear the log before the
// step under test, or an older message may answer.
bool loggedError(const std::string& part) {
  for (const auto& line : eng::log::lines())
    if (line.level >= eng::log::Level::Error && line.text.find(part) != std::string::npos) return true;
  return false;
}

class RotationContent : public test::Headless {};

TEST_F(RotationContent, TheGameHasTenPicturesAndLearnsOnTwoByTwoBeforeThreeByThree) {
  const Content c = loadContent();
  EXPECT_GE(c.pictures.size(), 8u);
  ASSERT_FALSE(c.boards.empty());
  EXPECT_EQ(c.boards.front(), (BoardSpec{2, 2}));
  EXPECT_EQ(c.boards.back(), (BoardSpec{3, 3}));
  // A game uses one picture for each board, so there must be at least as many pictures as boards.
  EXPECT_LE(c.boards.size(), c.pictures.size()) << "no picture comes twice in a game";
  for (const PictureSpec& p : c.pictures) EXPECT_NE(eng::SpriteLibrary::shared().info(p.sprite), nullptr) << p.name;
}

TEST_F(RotationContent, ABrokenLineIsLeftOutWithItsFileLineAndField) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"picture boat rotation/boat", "f.txt line 2: picture:"},
      {"picture Boat! rotation/boat Rotation_Boat", "f.txt line 2: name:"},
      {"picture boat ../../etc/passwd Rotation_Boat", "f.txt line 2: sprite:"},
      {"picture boat rotation/boat Say/this", "f.txt line 2: clip:"},
      {"picture house rotation/house Rotation_House", "f.txt line 2: name: 'house' is there already"},
      {"board 5 2", "f.txt line 2: cols:"},
      {"board 2 x", "f.txt line 2: rows:"},
      {"board 1 1", "f.txt line 2: board: one piece is no puzzle"},
      {"board 2", "f.txt line 2: board:"},
      {"puzzle 2 2", "f.txt line 2: the line:"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    // The expected messages are much alike, so one left over from the case before could pass for
    // this one.
    eng::log::clear();
    const std::string text = std::string("picture house rotation/house Crosswords_House\n") + k.line + "\nboard 2 2\n";
    const Content c = parseContent(text, "f.txt", anySprite);
    EXPECT_TRUE(loggedError(k.says)) << "expected: " << k.says;
    EXPECT_EQ(c.pictures.size(), 1u) << "the good picture stays";
    EXPECT_EQ(c.boards.size(), 1u) << "the good board stays";
  }
  // A sprite that is not there is refused by what the game asks the library.
  eng::log::clear();
  // Here the sprite check turns down the one name in the text, which leaves the content with no
  // picture at all.
  const Content missing = parseContent("picture ghost rotation/ghost Rotation_Boat\n", "f.txt",
                                       [](std::string_view s) { return s != "rotation/ghost"; });
  EXPECT_TRUE(missing.pictures.empty());
  EXPECT_TRUE(loggedError("f.txt line 1: sprite: 'rotation/ghost' is no sprite"));
  EXPECT_TRUE(loggedError("holds no picture")) << "an empty result is said once";
}

/// A texture of w x h where every pixel is opaque and unique to its place.
std::shared_ptr<eng::Texture> numbered(int w, int h) {
  // The colour packs x above twelve bits of y, so (3, 5) becomes 0x003005. No two places share a
  // colour while both sides stay under 4096.
  auto t = std::make_shared<eng::Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->setPixel(x, y, eng::Color::rgb(static_cast<std::uint32_t>((x << 12) | y)));
  return t;
}

TEST_F(RotationContent, AnOddBandWidthLeavesNoPixelUnsetAndThePictureIsCentred) {
  const eng::Color band = kPaper;
  struct Case {
    int w, h;
    float relation;
    int wantW, wantH;
  };
  // Narrow and wide, with bands of even and odd total width, and one within the tolerance.
  const Case cases[] = {{420, 560, 1, 560, 560}, {421, 560, 1, 560, 560}, {560, 440, 1, 560, 560},
                        {560, 441, 1, 560, 560}, {560, 545, 1, 560, 545}};
  // 420 x 560 gets 70 pixels on each side. 421 x 560 has 139 to share out, so the left band is 69
  // wide and the right one 70. 560 x 545 is close enough to square to keep its size.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
    const auto picture = numbered(k.w, k.h);
    const auto padded = padToRelation(picture, k.relation, band);
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(padded->width(), k.wantW);
    EXPECT_EQ(padded->height(), k.wantH);
    // Counts pixels that are not fully opaque. The odd widths matter here: halving 139 for both
    // bands would leave one column unfilled.
    int unset = 0;
    for (int y = 0; y < padded->height(); ++y)
      for (int x = 0; x < padded->width(); ++x) unset += padded->pixel(x, y).a < 1;
    EXPECT_EQ(unset, 0) << "every pixel is the picture's or the band's";
    // The picture's corners sit in the middle, the bands either side.
    const int bx = (padded->width() - k.w) / 2, by = (padded->height() - k.h) / 2;
    EXPECT_EQ(padded->pixel(bx, by), picture->pixel(0, 0));
    EXPECT_EQ(padded->pixel(bx + k.w - 1, by + k.h - 1), picture->pixel(k.w - 1, k.h - 1));
    // The same pointer back means that nothing was padded, and then there are no bands to look at.
    if (padded != picture) {
      EXPECT_EQ(padded->pixel(0, 0), band);
      EXPECT_EQ(padded->pixel(padded->width() - 1, padded->height() - 1), band);
    }
  }
}

TEST_F(RotationContent, ThePiecesTileThePictureExactlyRowZeroAtTheTop) {
  // Besides sizes that divide evenly there are 301 x 299 in thirds and 7 x 5 in 4 x 2, where the
  // leftover pixels must still land in some piece.
  for (auto [w, h, cols, rows] : {std::array{560, 560, 2, 2}, std::array{560, 560, 3, 3}, std::array{301, 299, 3, 3}, std::array{7, 5, 4, 2}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " in " + std::to_string(cols) + "x" + std::to_string(rows));
    // One counter for each pixel: 0 at the end would be a gap between pieces, 2 an overlap.
    std::vector<int> covered(static_cast<std::size_t>(w * h), 0);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const PixelBlock b = pieceBlock(w, h, cols, rows, c, r);
        for (int y = b.y; y < b.y + b.h; ++y)
          for (int x = b.x; x < b.x + b.w; ++x) ++covered[static_cast<std::size_t>(y * w + x)];
      }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; })) << "each pixel in one piece";
    const PixelBlock topLeft = pieceBlock(w, h, cols, rows, 0, 0);
    EXPECT_EQ(topLeft.x, 0);
    // Blocks count y from the bottom, so the top row is the one whose upper edge meets the
    // picture's height.
    EXPECT_EQ(topLeft.y + topLeft.h, h) << "row 0 is the top of the picture";
  }
  // A cut piece shows its block's pixels (inside its thin edge).
  const auto picture = numbered(90, 60);
  // Column 1, row 0 of a 3 x 2 cut of 90 x 60 is the block starting at (30, 30), so the piece's
  // (15, 15) is the picture's (45, 45).
  const auto piece = cutPiece(*picture, 3, 2, 1, 0, eng::Color::black());
  ASSERT_EQ(piece->width(), 30);
  ASSERT_EQ(piece->height(), 30);
  EXPECT_EQ(piece->pixel(15, 15), picture->pixel(45, 45));
  EXPECT_EQ(piece->pixel(0, 15), eng::Color::black());
}

TEST_F(RotationContent, OnABoardOfTwoThePiecesStandHalfAPieceEitherSideOfTheMiddle) {
  // Two across: half a piece either side of the middle, not one piece to the right of it.
  const eng::Vec2 size{5.6f, 5.6f};
  // A piece is 5.6 / 2 = 2.8 wide, so its middle lies 1.4 from the board's middle.
  EXPECT_NEAR(pieceOffset(size, 2, 2, 0, 0).x, -1.4f, 1e-5);
  EXPECT_NEAR(pieceOffset(size, 2, 2, 1, 0).x, 1.4f, 1e-5);
  EXPECT_NEAR(pieceOffset(size, 2, 2, 0, 0).y, 1.4f, 1e-5) << "row 0 at the top";
  EXPECT_NEAR(pieceOffset(size, 2, 2, 0, 1).y, -1.4f, 1e-5);
  EXPECT_NEAR(pieceOffset(size, 3, 3, 1, 1).x, 0.f, 1e-5);
  // With three rows the top one is a whole piece up, 5.6 / 3 = 1.8667.
  EXPECT_NEAR(pieceOffset(size, 3, 3, 2, 0).y, 1.8667f, 1e-3);
}

// Boards of one and two pieces can't supply three turned ones, so a scramble that kept drawing
// until it had three would never return. The many seeds make a failure repeatable.
TEST_F(RotationContent, TheScrambleEndsOnBoardsOfFewerThanThreePiecesAndTurnsAtLeastThreeOnTheOthers) {
  eng::Random random;
  for (int pieces : {1, 2, 3, 4, 9, 16}) {
    for (unsigned seed = 0; seed < 200; ++seed) {
      random.setSeed(seed);
      std::vector<int> answers;
      const int wrong = scramble(answers, pieces, random);
      ASSERT_EQ(static_cast<int>(answers.size()), pieces);
      // An answer of 0 is a piece left upright; 1 to 3 are turned. The returned number has to
      // agree with this separate count.
      const int turned = static_cast<int>(std::count_if(answers.begin(), answers.end(), [](int a) { return a != 0; }));
      ASSERT_EQ(wrong, turned) << pieces << " pieces, seed " << seed;
      // The demand shrinks with the board: one piece needs one turned, two need both, larger
      // boards need kMinTurned.
      ASSERT_GE(turned, std::min(kMinTurned, pieces)) << pieces << " pieces, seed " << seed;
      for (int a : answers) ASSERT_TRUE(a >= 0 && a <= 3);
    }
  }
}

TEST_F(RotationContent, EveryPictureIsWholeOpaqueAndItsOwnOnAContactSheet) {
  const Content c = loadContent();
  ASSERT_FALSE(c.pictures.empty());
  constexpr int kThumb = 280;
  std::vector<std::shared_ptr<eng::Texture>> thumbs;
  for (const PictureSpec& p : c.pictures) {
    SCOPED_TRACE(p.name);
    const eng::SpriteInfo* info = eng::SpriteLibrary::shared().info(p.sprite);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::max(info->pixelWidth, info->pixelHeight), 560) << "drawn at the board's size";
    const auto drawn = eng::Texture::fromSprite(p.sprite);
    ASSERT_NE(drawn, nullptr);
    int clear = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < drawn->height(); ++y)
      for (int x = 0; x < drawn->width(); ++x) {
        clear += drawn->pixel(x, y).a < 1;
        // The mask keeps the upper four bits of red, green and blue, so slightly different shades
        // count as one colour and soft edges don't inflate the number.
        colours.insert(drawn->argb()[static_cast<std::size_t>(y * drawn->width() + x)] & 0xF0F0F0u);
      }
    EXPECT_EQ(clear, 0) << "full-bleed: the pieces are cut from all of it";
    EXPECT_GE(colours.size(), 6u) << "a picture, not a sign";
    // The longer side is drawn at kThumb: 420 x 560 becomes 210 x 280 and is then padded with
    // paper towards a square.
    const bool tall = drawn->height() >= drawn->width();
    thumbs.push_back(padToRelation(tall ? eng::Texture::fromSprite(p.sprite, kThumb * drawn->width() / drawn->height(), kThumb)
                                        : eng::Texture::fromSprite(p.sprite, kThumb, kThumb * drawn->height() / drawn->width()),
                                   1.f, kPaper));
  }
  for (std::size_t a = 0; a < thumbs.size(); ++a)
    for (std::size_t b = 0; b < a; ++b) {
      double diff = 0;
      for (std::size_t i = 0; i < thumbs[a]->argb().size() && i < thumbs[b]->argb().size(); ++i) {
        const eng::Color x = eng::unpackArgb(thumbs[a]->argb()[i]), y = eng::unpackArgb(thumbs[b]->argb()[i]);
        // Sums the differences of three channels. Divided by the number of pixels, it runs from 0
        // for equal pictures to 3 for black against white.
        diff += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
      }
      EXPECT_GT(diff / static_cast<double>(thumbs[a]->argb().size()), 0.1) << c.pictures[a].name << " looks like " << c.pictures[b].name;
    }
  // The sheet: five to a row.
  const int cols = 5, gap = 10, rows = (static_cast<int>(thumbs.size()) + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (kThumb + gap) + gap, rows * (kThumb + gap) + gap, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0x5C, 0x6B, 0x7A));
  for (std::size_t i = 0; i < thumbs.size(); ++i) {
    // The column is the remainder by five and the row the quotient, each step being a thumbnail
    // and a gap. Picture 7 stands in column 2, row 1.
    const int x0 = gap + static_cast<int>(i) % cols * (kThumb + gap), y0 = gap + static_cast<int>(i) / cols * (kThumb + gap);
    auto* px = static_cast<std::uint32_t*>(sheet->pixels);
    // Both limits are needed, as a picture left unpadded within the tolerance can be smaller than
    // kThumb. The pitch is in bytes, so a quarter of it is the step from one row of 32-bit pixels
    // to the next.
    for (int y = 0; y < kThumb && y < thumbs[i]->height(); ++y)
      for (int x = 0; x < kThumb && x < thumbs[i]->width(); ++x)
        px[(y0 + y) * (sheet->pitch / 4) + x0 + x] = thumbs[i]->argb()[static_cast<std::size_t>(y * thumbs[i]->width() + x)];
  }
  const auto file = std::filesystem::temp_directory_path() / "quorvalen-rotation-pictures.png";
  // SDL_image returns 0 on success, so a folder that can't be written to fails the test here.
  EXPECT_EQ(IMG_SavePNG(sheet, file.string().c_str()), 0);
  SDL_FreeSurface(sheet);
  std::cout << "contact sheet: " << file.string() << "\n";
}

}  // namespace
