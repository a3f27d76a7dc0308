// The matching game's content: the groups file as shipped, the loader's refusals, and the
// pictures as the game's rasteriser draws them. Every card is also laid out, pair by pair, on a
// contact sheet in the temporary folder ("quorvalen-bonding-cards.png") for a person to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <set>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "games/Bonding/BoardLayout.h"
#include "games/Bonding/Controller.h"
#include "games/Bonding/LineColour.h"
#include "games/Bonding/PairGroups.h"
#include "tests/support/Headless.h"

namespace {

using ::Bonding::kRows;

class BondingContent : public test::Headless {};

// Samples the picture at the point the controller's own constants name. The fallback is the clear
// colour, so a texture that cannot be read shows up as alpha 0 in the caller's check.
eng::Color cableColour(const std::string& sprite) {
  const auto texture = eng::Texture::fromSprite(sprite);
  return ::Bonding::lineColourAt(texture.get(), ::Bonding::Controller::kColourSampleX, ::Bonding::Controller::kColourSampleY,
                                 eng::Color::clear());
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 3 for black
// against white; alpha is not counted. (1, 0.5, 0) and (0.8, 0.5, 0.1) are 0.3 apart.
float distance(eng::Color a, eng::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(BondingContent, TheShippedGroupsLoadWholeWithMorePairsThanRowsAndCablesOfTheirOwnColour) {
  const ::Bonding::PairGroups content = ::Bonding::loadGroups(kRows);
  // The loader leaves out what it cannot use and reports it in the log, so a log without warnings
  // is what shows that nothing of the shipped file was dropped.
  for (const auto& line : eng::log::lines()) EXPECT_LT(line.level, eng::log::Level::Warning) << line.text;
  ASSERT_GE(content.groups.size(), 5u);
  std::set<std::string> names;
  for (const ::Bonding::PairGroup& g : content.groups) {
    SCOPED_TRACE(g.name);
    names.insert(g.name);
    // Strictly more, since a group with exactly as many pairs as rows would show the same pairs on
    // every board. Five pairs on four rows already allow five different choices.
    EXPECT_GT(static_cast<int>(g.pairs.size()), kRows) << "boards of one group should differ";
    EXPECT_FALSE(g.narration.empty()) << "the child is told what goes with what";
    // Starts empty for each group, so two groups may share a cable colour; only cables that can
    // meet on one board have to differ.
    std::vector<eng::Color> cables;
    for (const ::Bonding::PicturePair& p : g.pairs) {
      SCOPED_TRACE(p.left);
      for (const std::string& sprite : {p.left, p.right}) {
        const eng::SpriteInfo* info = eng::SpriteLibrary::shared().info(sprite);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->pixelWidth, 260);
        EXPECT_EQ(info->pixelHeight, 260);
      }
      // The cable's colour is read in the left card's coloured frame: never see-through, never
      // the outline's ink, and different from every other cable of the group.
      const eng::Color cable = cableColour(p.left);
      EXPECT_EQ(cable.a, 1) << "the sample point lies on a see-through pixel";
      EXPECT_GT(distance(cable, eng::Color::rgb(0x2E3A46)), 0.3f) << "the sample point lies on the outline";
      for (const eng::Color& other : cables) EXPECT_GT(distance(cable, other), 0.2f) << "two cables of one colour";
      cables.push_back(cable);
    }
  }
  // The set swallows duplicates, so the sizes agree only if every group has a name of its own.
  EXPECT_EQ(names.size(), content.groups.size());
}

TEST_F(BondingContent, BrokenLinesAreRefusedWithFileLineAndFieldAndTheRestIsKept) {
  struct Case {
    const char* line;
    const char* logged;
  };
  const Case cases[] = {
      {"pear left/wrench right/nut", "line 3: the line: 'pear' is neither 'group' nor 'pair'"},
      {"pair left/wrench", "line 3: pair: expected a left picture, a right picture and at most a narration clip, got 1 words"},
      {"pair left/wrench right/nut Clip extra", "line 3: pair: expected a left picture, a right picture and at most a narration clip, got 4 words"},
      {"pair left/hammer right/no_such_picture", "line 3: right picture: no picture 'right/no_such_picture' (assets/art/bonding/right/no_such_picture.svg is missing)"},
      {"pair ../left/hammer right/nail", "line 3: left picture: '../left/hammer' is not a plain picture name"},
      {"pair left/hammer right/nail Say/This", "line 3: pair narration: 'Say/This' is not a clip name"},
      {"pair left/saw right/sink", "line 3: pair: 'right/sink' is already in the group 'tools'"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    // Cleared for each case, as the check for exactly one error would otherwise count those of
    // earlier cases too.
    eng::log::clear();
    // Four good pairs surround the broken line, one of them ending in a carriage return that must
    // not become part of the picture name. In the last case left/saw is refused with right/sink
    // and then accepted with right/log, so a refused pair does not reserve its pictures.
    const std::string text = std::string("group tools Bonding_Tools\npair left/plunger right/sink\n") + k.line +
                             "\npair left/wrench right/nut\r\npair left/saw right/log\npair left/bird right/nest\n";
    const ::Bonding::PairGroups g = ::Bonding::parseGroups(text, kRows, "fixture.txt");
    EXPECT_TRUE(eng::log::contains(std::string("Bonding groups 'fixture.txt' ") + k.logged)) << eng::log::lines().back().text;
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
    ASSERT_EQ(g.groups.size(), 1u);
    EXPECT_EQ(g.groups[0].pairs.size(), 4u) << "the good lines around the broken one";
  }

  // A pair before any group, a group that cannot be read (its pairs go with it), a group left
  // empty, a thin group, and nothing to deal at all.
  eng::log::clear();
  ::Bonding::PairGroups g = ::Bonding::parseGroups(
      "pair left/saw right/log\ngroup bad/name\npair left/saw right/log\ngroup empty\ngroup thin\npair left/saw right/log\n", kRows, "f.txt");
  EXPECT_TRUE(eng::log::contains("Bonding groups 'f.txt' line 1: pair: comes before any 'group' line; the line is left out"));
  EXPECT_TRUE(eng::log::contains("Bonding groups 'f.txt' line 2: group name: 'bad/name' is not a plain name; the group is left out"));
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 3) << "no line for the pairs of the group left out";
  EXPECT_TRUE(eng::log::contains("Bonding groups 'f.txt': the group 'empty' holds no pair and is left out"));
  EXPECT_TRUE(eng::log::contains("the group 'thin' holds 1 pairs for a board of 4 rows; its boards show fewer rows"));
  ASSERT_EQ(g.groups.size(), 1u);
  EXPECT_EQ(g.groups[0].name, "thin");
  eng::log::clear();
  g = ::Bonding::parseGroups("# nothing here\n", kRows, "f.txt");
  // A comment line is neither a group nor an error; the result is an empty list, with one message
  // saying that there is nothing to deal.
  EXPECT_TRUE(g.groups.empty());
  EXPECT_TRUE(eng::log::contains("Bonding groups 'f.txt': no group holds a pair, so there is no board to deal"));
}

TEST_F(BondingContent, EveryCardIsDrawnWholeOnAContactSheet) {
  const ::Bonding::PairGroups content = ::Bonding::loadGroups(kRows);
  // The sheet is 2 * 130 + 3 * 10 = 290 wide. Its height is 140 for each pair and 10 more for each
  // group: five groups of five pairs would need 25 * 140 + 50 = 3550.
  constexpr int kCell = 130, kGap = 10;
  int rows = 0;
  // The pairs are counted first because the surface must have its full height before any card is
  // drawn.
  for (const auto& g : content.groups) rows += static_cast<int>(g.pairs.size());
  // One pair a row, left card then its partner; a wider gap between groups.
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 2 * kCell + 3 * kGap, rows * (kCell + kGap) + kGap * static_cast<int>(content.groups.size()),
                                                      32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0xB8, 0xC4, 0xCF));
  int y = kGap;
  for (const auto& g : content.groups) {
    for (const auto& p : g.pairs) {
      int x = kGap;
      for (const std::string& sprite : {p.left, p.right}) {
        SCOPED_TRACE(sprite);
        SDL_Surface* card = eng::SpriteLibrary::shared().rasterise(sprite, kCell, kCell);
        ASSERT_NE(card, nullptr);
        // Opaque in the middle and at the frame, clear only beyond the rounded corners.
        const auto px = [card](int cx, int cy) { return static_cast<const std::uint32_t*>(card->pixels)[cy * (card->pitch / 4) + cx] >> 24; };
        // px gives a pixel's alpha, the top eight bits of its 32-bit value. The pitch is in bytes,
        // so it is divided by 4 to step by pixels, and it may be wider than the card.
        EXPECT_EQ(px(kCell / 2, kCell / 2), 255u);
        EXPECT_EQ(px(kCell / 2, 6), 255u);
        // Anything below 255 will do, since a smoothed edge may leave the corner pixel partly
        // covered.
        EXPECT_LT(px(0, 0), 255u);
        // Made anew for each card, because SDL_BlitSurface writes the clipped rectangle back into
        // it.
        SDL_Rect at{x, y, kCell, kCell};
        SDL_BlitSurface(card, nullptr, sheet, &at);
        // The surface from rasterise belongs to the caller, and the sheet holds its own copy of
        // the pixels after the blit.
        SDL_FreeSurface(card);
        x += kCell + kGap;
      }
      y += kCell + kGap;
    }
    y += kGap;
  }
  const auto file = std::filesystem::temp_directory_path() / "quorvalen-bonding-cards.png";
  // IMG_SavePNG returns 0 on success. The name is fixed, so each run replaces the sheet of the one
  // before.
  EXPECT_EQ(IMG_SavePNG(sheet, file.string().c_str()), 0);
  SDL_FreeSurface(sheet);
  std::cout << "contact sheet: " << file.string() << "\n";
}

}  // namespace
