/*
 * Converts between CMYK percentages, hexadecimal numbers or text, and engine colours, and holds
 * the Pantone table. The functions keep no state; text that cannot be read is logged and becomes
 * RefusedHex.
 */
#include "presentation/ManagerPalette.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

// The transparent comparator std::less<> lets find take a string_view without building a string.
const std::map<std::string, std::int32_t, std::less<>> ManagerPalette::ColorsPantone = {
    {"PANTONE 349C", 0x046A38}, {"PANTONE 355C", 0x009639}, {"PANTONE 7465C", 0x40C1AC},
    {"PANTONE 7404C", 0xF4DA40}, {"PANTONE 291C", 0x9BCBEB}, {"PANTONE 660C", 0x407EC9},
    {"PANTONE 286C", 0x0033A0}, {"PANTONE 282C", 0x041E42}, {"PANTONE 185C", 0xE4002B},
    {"PANTONE 144C", 0xED8B00}, {"PANTONE 7406C", 0xF1C400},
};

namespace {

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// A channel from 0 to 1 as a byte, rounded to the nearest step.
int toByte(float v) {
  // Negated so that NaN gives 0, as negative values do.
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  // 0.5 becomes 127.5, which lround takes to 128.
  return static_cast<int>(std::lround(v * 255.f));
}

}  // namespace

// Key darkens all three channels alike: 0, 50, 100, 20 makes key 0.8 and the colour (0.8, 0.4, 0).
eng::Color ManagerPalette::CMYK2Color(int c, int m, int y, int k) {
  const float key = 1.f - k / 100.f;
  return {(1.f - c / 100.f) * key, (1.f - m / 100.f) * key, (1.f - y / 100.f) * key, 1};
}

eng::Color ManagerPalette::Hex2Color(std::int64_t hex, float alpha) {
  return eng::Color::rgb(static_cast<std::uint32_t>(hex & 0xFFFFFF), alpha);
}

eng::Color ManagerPalette::Hex2Color(std::string_view hex) {
  bool valid = hex.size() == 6;
  std::uint32_t value = 0;
  for (std::size_t i = 0; valid && i < hex.size(); ++i) {
    const int d = hexDigit(hex[i]);
    valid = d >= 0;
    // For a bad digit the -1 wraps round, but `valid` is already false, so the loop ends and the
    // value is dropped.
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  if (!valid) {
    eng::log::error("ManagerPalette.Hex2Color: \"{}\" is not six hexadecimal digits; using white", hex);
    return RefusedHex;
  }
  return eng::Color::rgb(value);
}

std::string ManagerPalette::Color2Hex(eng::Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}
