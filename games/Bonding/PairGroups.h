#pragma once
// The game's content: themed groups of pairs (a tool and what it fixes, an animal and its
// home, a pipe part and its shadow...), read from a text file next to the other levels
// ("levels/Bonding/groups.txt", format in its README). Pictures are sprite names under
// assets/art/bonding/.
#include <string>
#include <string_view>
#include <vector>

namespace Bonding {

struct PicturePair {
  std::string left, right;  ///< sprite names ("bonding/left/wrench")
  std::string narration;    ///< said when the pair is connected; empty: nothing
};

struct PairGroup {
  std::string name;
  std::string narration;  ///< said when a board of the group is dealt; empty: nothing
  std::vector<PicturePair> pairs;
};

struct PairGroups {
  std::vector<PairGroup> groups;

  /// Pairs in every group together.
  int pairCount() const;
};

/// Reads the groups. A broken line is left out with one error line naming the file, the line
/// and the field; a group left with no pair is dropped; a group with fewer pairs than `rows`
/// is kept with a warning (its boards show fewer rows).
PairGroups loadGroups(int rows, std::string_view file = "levels/Bonding/groups.txt");
/// The same checks on text already read; `file` names it in the log lines.
PairGroups parseGroups(std::string_view text, int rows, std::string_view file);

}  // namespace Bonding
