#include "games/MatchRotation/Scramble.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace MatchRotation {

int scramble(std::vector<int>& answers, int pieces, eng::Random& random) {
  answers.assign(static_cast<std::size_t>(std::max(pieces, 0)), 0);
  const int needed = std::min(kMinTurned, pieces);
  int wrong = 0;
  for (int pass = 0; pass < kScramblePasses && wrong < needed; ++pass)
    for (int& a : answers)
      if (a == 0) {
        a = random.range(0, 4);
        if (a != 0) ++wrong;
      }
  // Rarely enough, the draws left too few pieces turned: the first upright ones are turned now.
  for (int& a : answers) {
    if (wrong >= needed) break;
    if (a == 0) {
      a = random.range(1, 4);
      ++wrong;
    }
  }
  return wrong;
}

}  // namespace MatchRotation
