/*
 * Checks the colour conversions of ManagerPalette and the lookup of character looks against values
 * worked out by hand. Colours are compared channel by channel through expectColor, or as "#RRGGBB"
 * text where the rounding to whole bytes matters. Refused input is checked twice, by the value
 * that comes back and by the line in the log, so those tests clear the log first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "presentation/CharacterLooks.h"
#include "presentation/ManagerPalette.h"

namespace {

void expectColor(eng::Color got, eng::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-6);
  EXPECT_NEAR(got.g, want.g, 1e-6);
  EXPECT_NEAR(got.b, want.b, 1e-6);
  EXPECT_NEAR(got.a, want.a, 1e-6);
}

// Each channel is (1 - ink / 100) * (1 - k / 100). For 20, 40, 60, 50 that gives 0.8 * 0.5 = 0.4,
// 0.6 * 0.5 = 0.3 and 0.4 * 0.5 = 0.2.
TEST(ManagerPaletteColours, CMYK2Color) {
  struct Case { int c, m, y, k; eng::Color want; };
  const Case cases[] = {
      {0, 0, 0, 0, {1, 1, 1, 1}},
      {0, 0, 0, 100, {0, 0, 0, 1}},
      {50, 0, 0, 0, {0.5f, 1, 1, 1}},
      {0, 100, 100, 50, {0.5f, 0, 0, 1}},
      {20, 40, 60, 50, {0.4f, 0.3f, 0.2f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c << " " << c.m << " " << c.y << " " << c.k);
    expectColor(ManagerPalette::CMYK2Color(c.c, c.m, c.y, c.k), c.want);
  }
}

TEST(ManagerPaletteColours, HexTextIntegerAndBackAgree) {
  const eng::Color fromText = ManagerPalette::Hex2Color("FF8000");
  expectColor(fromText, ManagerPalette::Hex2Color(0xFF8000, 1));
  expectColor(fromText, {1, 128 / 255.f, 0, 1});
  EXPECT_EQ(ManagerPalette::Color2Hex(fromText), "#FF8000");
  expectColor(ManagerPalette::Hex2Color("ff8000"), fromText);
  // Bits above the lowest 24 are dropped, so 0x7F does not become an alpha; that comes from the
  // second argument.
  expectColor(ManagerPalette::Hex2Color(0x7F123456, 0.5f), ManagerPalette::Hex2Color(0x123456, 0.5f));
  // Every table colour survives the round trip through text.
  for (int hex : ManagerPalette::ColorsHex) {
    const std::string text = ManagerPalette::Color2Hex(ManagerPalette::Hex2Color(hex, 1));
    // substr(1) takes off the "#", which Color2Hex writes and Hex2Color refuses.
    EXPECT_EQ(ManagerPalette::Color2Hex(ManagerPalette::Hex2Color(text.substr(1))), text);
  }
  // Channels are clamped before they are written: 2 becomes FF and -1 becomes 00. 0.5 * 255 =
  // 127.5 rounds up to 128, which is 80, and alpha is left out.
  EXPECT_EQ(ManagerPalette::Color2Hex({2, -1, 0.5f, 0}), "#FF0080");
}

TEST(ManagerPaletteColours, HexTextThatIsNotSixDigitsIsRefused) {
  for (const char* bad : {"", "FF80", "FF800", "#FF8000", "FF8000A", "GG8000", "FF 800", "0x8000"}) {
    eng::log::clear();
    SCOPED_TRACE(bad);
    expectColor(ManagerPalette::Hex2Color(bad), ManagerPalette::RefusedHex);
    EXPECT_TRUE(eng::log::contains(std::string("Hex2Color: \"") + bad + "\" is not six hexadecimal digits"));
  }
}

TEST(ManagerPaletteColours, PantoneNamesAndHexListHoldTheSameColours) {
  std::set<std::int32_t> named;
  // Sets ignore order and repeats, so two names may share one colour.
  for (const auto& [name, value] : ManagerPalette::ColorsPantone) named.insert(value);
  const std::set<std::int32_t> listed(ManagerPalette::ColorsHex.begin(), ManagerPalette::ColorsHex.end());
  EXPECT_EQ(named, listed);
  EXPECT_EQ(ManagerPalette::ColorsPantone.at("PANTONE 185C"), 14942251);
}

TEST(CharacterLooks, AnIndexOutsideTheTableGetsTheNeutralLook) {
  eng::log::clear();
  // Addresses are compared, so both calls must return the same table entry and not an equal copy.
  EXPECT_EQ(&characterLook(2, "Test"), &characterLook(Characters::Keld));
  // The six looks have the indices 0 to 5, so 6 is the first one past the end.
  EXPECT_EQ(&characterLook(6, "Transition"), &characterLook(Characters::Extra));
  EXPECT_EQ(&characterLook(-1, "Transition"), &characterLook(Characters::Extra));
  EXPECT_TRUE(eng::log::contains("Transition: character 6 is not one of the 6 looks; using Extra"));
  EXPECT_EQ(ManagerPalette::Color2Hex(characterLook(Characters::Suvi).dark), "#4E2A8C");
}

}  // namespace
