#pragma once
// The table's layout changes between levels: as the second level is dealt, the entries 0 and 8
// of the table's cards change places, and as the third is dealt the entries 0 and 12 (on the
// array as the second left it). A level of n cards lays out the first n entries, so the
// places' order in the content file is chosen with these swaps in mind.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace FindPairs {

/// The two entries swapped as level `level` (0 the first) is dealt, if any.
std::optional<std::pair<std::size_t, std::size_t>> layoutSwap(int level);
/// Which place each entry of a table of `places` places holds once level `level` is dealt, a
/// swap that would reach past the table being skipped as the game skips it.
std::vector<int> layoutOrder(int places, int level);

}  // namespace FindPairs
