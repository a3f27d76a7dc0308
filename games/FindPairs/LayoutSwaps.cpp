/*
 * Replays the swaps level by level on an identity order, so a level's layout can be known without
 * dealing it.
 */
#include "games/FindPairs/LayoutSwaps.h"

#include <numeric>

namespace FindPairs {

std::optional<std::pair<std::size_t, std::size_t>> layoutSwap(int level) {
  if (level == 1) return std::pair<std::size_t, std::size_t>{0, 8};
  if (level == 2) return std::pair<std::size_t, std::size_t>{0, 12};
  return std::nullopt;
}

std::vector<int> layoutOrder(int places, int level) {
  std::vector<int> order(static_cast<std::size_t>(places > 0 ? places : 0));
  std::iota(order.begin(), order.end(), 0);
  // With 13 places, level 2 ends with 12 at entry 0, 0 at entry 8 and 8 at entry 12.
  for (int l = 1; l <= level; ++l)
    if (auto s = layoutSwap(l); s && s->second < order.size()) std::swap(order[s->first], order[s->second]);
  return order;
}

}  // namespace FindPairs
