#pragma once
// Turning the pieces of a new picture: every piece starts upright, then pieces still upright
// draw 0 to 3 quarter turns until enough are turned. Bounded: after a few passes the pieces
// still missing are turned by a draw from 1 to 3, so the scramble always ends.
#include <vector>

namespace eng {
class Random;
}

namespace MatchRotation {

/// How many pieces a new picture starts with turned (all of them on a smaller board).
inline constexpr int kMinTurned = 3;
/// Passes of free draws before the pieces still needed are turned outright.
inline constexpr int kScramblePasses = 8;

/// Fills `answers` (one per piece, quarter turns 0 to 3) for `pieces` pieces and answers how
/// many are turned: at least kMinTurned, or every piece when there are fewer.
int scramble(std::vector<int>& answers, int pieces, eng::Random& random);

}  // namespace MatchRotation
