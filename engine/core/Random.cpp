/*
 * Both ranges are built on raw 32-bit draws: integers by remainder after discarding an uneven top
 * part, floats by scaling in double precision.
 */
#include "engine/core/Random.h"

namespace eng {

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened first, because hi - lo can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  // For a span of 10 the limit is 4294967290: the top 6 draws are retried.
  std::uint64_t draw;
  do draw = next();
  while (draw >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

float Random::range(float lo, float hi) {
  const double u = static_cast<double>(next()) / 4294967295.0;  // [0, 1], both ends reachable
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace eng
