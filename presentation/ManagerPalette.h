#pragma once
// Shared colours (the ends of every fade) and colour conversions.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class ManagerPalette {
 public:
  static constexpr eng::Color TransparentWhite{1, 1, 1, 0};
  static constexpr eng::Color Transparent1{1, 1, 1, 0.1f};
  static constexpr eng::Color TransparentBlack{0, 0, 0, 0};

  static constexpr std::array<eng::Color, 4> Colors = {
      eng::Color{0.4f, 0.7f, 0.2f, 1}, eng::Color{0.4f, 0, 0.5f, 1}, eng::Color{0, 0.7f, 0.64f, 1},
      eng::Color{0.85f, 0.7f, 0.23f, 1}};

  /// Pantone name to 0xRRGGBB.
  static const std::map<std::string, std::int32_t, std::less<>> ColorsPantone;
  /// The same eleven values in the same order as the table above was written.
  static constexpr std::array<std::int32_t, 11> ColorsHex = {289336,  38457,    4243884,  16046656, 10210283, 4226761,
                                                             13216,   269890,   14942251, 15567616, 15844352};

  /// What Hex2Color gives for text it refuses: white, the tint that leaves a picture as drawn.
  static constexpr eng::Color RefusedHex = eng::Color::white();

  /// Cyan, magenta, yellow and key in percent (0 to 100) to an opaque colour.
  static eng::Color CMYK2Color(int c, int m, int y, int k);
  /// 0xRRGGBB (higher bits ignored) with the given alpha.
  static eng::Color Hex2Color(std::int64_t hex, float alpha);
  /// Exactly six hexadecimal digits, red, green, blue, either case, no leading '#'. Anything
  /// else is refused with a log line and gives RefusedHex.
  static eng::Color Hex2Color(std::string_view hex);
  /// "#RRGGBB" of the colour at 8 bits a channel, upper case; alpha is not written.
  static std::string Color2Hex(eng::Color color);
};
