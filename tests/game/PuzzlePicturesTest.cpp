// The jigsaw gallery's forty pictures and the sub-menu's game buttons, as the game's own
// rasteriser draws them. A picture must be whole: every pixel opaque, since the board cuts its
// pieces from all of it; it must hold a real drawing (many colours, none filling it) and be a
// drawing of its own, not a copy of another. Both sets are also laid out on numbered contact
// sheets in the temporary folder ("quorvalen-puzzle-pictures.png", "quorvalen-game-buttons.png")
// for a person to look over at the size the gallery and the sub-menu show them.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/SceneNames.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Fonts.h"
#include "tests/support/Headless.h"

namespace {

constexpr int kPictures = 2 * kGameCount;
constexpr int kThumbW = 240, kThumbH = 180;  // about the size the gallery shows a picture

std::string pictureName(int i) { return fmt::format("puzzle/picture_{:02d}", i); }

// A surface from the rasteriser, freed with its owner.
struct Surface {
  SDL_Surface* s = nullptr;
  explicit Surface(SDL_Surface* surface = nullptr) : s(surface) {}
  Surface(Surface&& o) noexcept : s(o.s) { o.s = nullptr; }
  Surface& operator=(Surface&& o) noexcept {
    std::swap(s, o.s);
    return *this;
  }
  Surface(const Surface&) = delete;
  ~Surface() { SDL_FreeSurface(s); }
  std::uint32_t at(int x, int y) const { return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }
};

int alpha(std::uint32_t argb) { return static_cast<int>(argb >> 24); }

// How many opaque pixels each colour covers, with colours rounded to 16 steps a channel.
std::map<std::uint32_t, int> colourShares(const Surface& p) {
  std::map<std::uint32_t, int> shares;
  for (int y = 0; y < p.s->h; ++y)
    for (int x = 0; x < p.s->w; ++x)
      if (alpha(p.at(x, y)) == 255) ++shares[p.at(x, y) & 0x00F0F0F0u];
  return shares;
}

// The colours that each cover at least half a percent of the drawing: what the eye counts.
int solidColours(const Surface& p) {
  int colours = 0;
  for (const auto& [colour, count] : colourShares(p)) colours += count * 200 >= p.s->w * p.s->h;
  return colours;
}

// The mean difference of two equally sized pictures, 0 (the same) to 255 a channel.
double difference(const Surface& a, const Surface& b) {
  double sum = 0;
  for (int y = 0; y < a.s->h; ++y)
    for (int x = 0; x < a.s->w; ++x) {
      const std::uint32_t p = a.at(x, y), q = b.at(x, y);
      for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
    }
  return sum / (3.0 * a.s->w * a.s->h);
}

// Lays the surfaces out on a grid of `columns`, each under its number, and writes the PNG.
bool writeContactSheet(const std::vector<Surface>& tiles, const std::vector<std::string>& labels, int columns,
                       const std::filesystem::path& file) {
  const int w = tiles.front().s->w, h = tiles.front().s->h, gap = 12, label = 34;
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * (w + gap) + gap, rows * (h + label + gap) + gap, 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  if (!sheet.s) return false;
  SDL_FillRect(sheet.s, nullptr, SDL_MapRGB(sheet.s->format, 0x5C, 0x6B, 0x7A));
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int x = gap + static_cast<int>(i) % columns * (w + gap), y = gap + static_cast<int>(i) / columns * (h + label + gap);
    SDL_Rect at{x, y + label, w, h};
    SDL_BlitSurface(tiles[i].s, nullptr, sheet.s, &at);
    eng::LabelSpec spec;
    spec.text = labels[i];
    spec.rich = false;
    spec.style.size = 26;
    spec.style.bold = true;
    Surface text(eng::Fonts::shared().render(spec));
    if (text.s) {
      SDL_Rect where{x, y + 2, text.s->w, text.s->h};
      SDL_BlitSurface(text.s, nullptr, sheet.s, &where);
    }
  }
  return IMG_SavePNG(sheet.s, file.string().c_str()) == 0;
}

class PuzzlePictures : public test::Headless {};

TEST_F(PuzzlePictures, FortyWholeDrawingsOfTheirOwnOnANumberedContactSheet) {
  auto& sprites = eng::SpriteLibrary::shared();
  std::vector<Surface> thumbs;
  std::vector<std::string> labels;
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = pictureName(i);
    SCOPED_TRACE(name);
    const eng::SpriteInfo* info = sprites.info(name);
    ASSERT_NE(info, nullptr) << "the picture is missing";
    EXPECT_EQ(info->pixelWidth, 1200);
    EXPECT_EQ(info->pixelHeight, 900);
    Surface thumb(sprites.rasterise(name, kThumbW, kThumbH));
    ASSERT_NE(thumb.s, nullptr);

    int clear = 0;
    for (int y = 0; y < kThumbH; ++y)
      for (int x = 0; x < kThumbW; ++x) clear += alpha(thumb.at(x, y)) < 255;
    EXPECT_EQ(clear, 0) << "pixels not opaque: the picture must be full-bleed";
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{0, 0}, {kThumbW - 1, 0}, {0, kThumbH - 1}, {kThumbW - 1, kThumbH - 1}}})
      EXPECT_EQ(alpha(thumb.at(x, y)), 255) << "corner " << x << "," << y;

    int biggest = 0;
    for (const auto& [colour, count] : colourShares(thumb)) biggest = std::max(biggest, count);
    EXPECT_GE(solidColours(thumb), 8) << "too few colours for a finished illustration";
    EXPECT_LT(biggest * 10, kThumbW * kThumbH * 7) << "one colour fills most of the picture";

    for (std::size_t j = 0; j < thumbs.size(); ++j)
      EXPECT_GT(difference(thumb, thumbs[j]), 12.0) << "looks like " << pictureName(static_cast<int>(j));
    thumbs.push_back(std::move(thumb));
    labels.push_back(fmt::format("{:02d}", i));
  }
  // one row per chapter: its five games, two pictures each
  const auto sheet = std::filesystem::temp_directory_path() / "quorvalen-puzzle-pictures.png";
  ASSERT_TRUE(writeContactSheet(thumbs, labels, 10, sheet)) << sheet;
  std::cout << "contact sheet: " << sheet.string() << "\n";
}

TEST_F(PuzzlePictures, EveryGameButtonIsARoundPictureOfItsOwnWithAPressedLook) {
  auto& sprites = eng::SpriteLibrary::shared();
  std::vector<Surface> tiles;
  std::vector<std::string> labels;
  for (const char* kind : {"", "_pressed"}) {
    for (int game = 0; game < kGameCount; ++game) {
      const std::string name = fmt::format("menus/games/game_{}{}", game, kind);
      SCOPED_TRACE(name);
      const eng::SpriteInfo* info = sprites.info(name);
      ASSERT_NE(info, nullptr) << "the button is missing";
      EXPECT_EQ(info->pixelWidth, 150);
      EXPECT_EQ(info->pixelHeight, 150);
      Surface b(sprites.rasterise(name, 150, 150));
      ASSERT_NE(b.s, nullptr);
      EXPECT_EQ(alpha(b.at(75, 75)), 255) << "the picture fills the button";
      EXPECT_EQ(alpha(b.at(2, 2)), 0) << "the button is round: its corners are clear";
      EXPECT_GE(solidColours(b), 6) << "a picture, not a sign";
      tiles.push_back(std::move(b));
      labels.push_back(fmt::format("{}{}", game, *kind ? "p" : ""));
    }
  }
  for (int a = 0; a < kGameCount; ++a) {
    EXPECT_GT(difference(tiles[static_cast<std::size_t>(a)], tiles[static_cast<std::size_t>(a + kGameCount)]), 3.0)
        << "game " << a << ": the pressed button looks like the normal one";
    for (int b = 0; b < a; ++b)
      EXPECT_GT(difference(tiles[static_cast<std::size_t>(a)], tiles[static_cast<std::size_t>(b)]), 8.0)
          << "the buttons of games " << a << " and " << b << " look alike";
  }
  const auto sheet = std::filesystem::temp_directory_path() / "quorvalen-game-buttons.png";
  ASSERT_TRUE(writeContactSheet(tiles, labels, 10, sheet)) << sheet;
  std::cout << "contact sheet: " << sheet.string() << "\n";
}

}  // namespace
