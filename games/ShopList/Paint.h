#pragma once
// The ten paint colours of the shop, in the order of every per-colour table (the shelf, the
// bucket pictures, the list's counts and the cart's).
#include <array>
#include <optional>
#include <string_view>

namespace ShopList {

enum Paint { YELLOW = 0, ORANGE = 1, RED = 2, PINK = 3, GREEN = 4, WHITE = 5, LBLUE = 6, PURPLE = 7, BLUE = 8, DBLUE = 9 };

inline constexpr int kPaints = 10;

/// The paints' names as the content file writes them.
inline constexpr std::array<std::string_view, kPaints> kPaintNames = {"YELLOW", "ORANGE", "RED",    "PINK", "GREEN",
                                                                      "WHITE",  "LBLUE",  "PURPLE", "BLUE", "DBLUE"};

/// The paint of a name ("RED"), or none.
inline std::optional<Paint> paintNamed(std::string_view name) {
  for (int i = 0; i < kPaints; ++i)
    if (kPaintNames[static_cast<std::size_t>(i)] == name) return static_cast<Paint>(i);
  return std::nullopt;
}

}  // namespace ShopList
