/*
 * Turns the table into one row per paint: the diagonal gives its own colour, the columns its
 * mixes.
 */
#include "games/ColorCreator/ColorMix.h"

namespace ColorCreator {

std::vector<ColorMix> rowsOf(const MixTable& table) {
  std::vector<ColorMix> rows(kPaints);
  for (std::size_t b = 0; b < rows.size(); ++b) {
    rows[b].color = table.mix[b][b].colour;
    for (std::size_t a = 0; a < rows[b].mix.size(); ++a) rows[b].mix[a] = table.mix[b][a].colour;
  }
  return rows;
}

}  // namespace ColorCreator
