#include "games/ColorCreator/Colours.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ColorCreator {

bool CompareColors(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
}

std::string GetColorName(int id) {
  switch (id) {
    case 0: return "White";
    case 1: return "Red";
    case 2: return "Yellow";
    case 3: return "Blue";
    default: return "<None>";
  }
}

std::optional<eng::Color> drawTarget(const std::vector<ColorMix>& rows, eng::Color last, eng::Random& random) {
  // The candidates are the distinct colours of the table off its diagonal: a list drawn from
  // once, so a thin table can never keep the draw going.
  std::vector<eng::Color> fresh, all;
  for (std::size_t b = 0; b < rows.size(); ++b)
    for (std::size_t a = 0; a < rows[b].mix.size(); ++a) {
      if (a == b) continue;
      const eng::Color c = rows[b].mix[a];
      if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
      if (!(c == last) && std::find(fresh.begin(), fresh.end(), c) == fresh.end()) fresh.push_back(c);
    }
  if (fresh.empty() && !all.empty()) {
    eng::log::warn("ColorCreator: every mix of the table is the colour just made; it is asked for again");
    fresh = all;
  }
  if (fresh.empty()) {
    eng::log::error("ColorCreator: the table holds no mix of two paints; there is no colour to ask for");
    return std::nullopt;
  }
  return fresh[static_cast<std::size_t>(random.range(0, static_cast<int>(fresh.size())))];
}

}  // namespace ColorCreator
