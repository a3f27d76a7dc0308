#pragma once
// One scene's win record in the player profile.
#include <cstdint>
#include <optional>
#include <string>

struct Score {
  std::optional<std::string> level;  ///< the scene name (null only in a file written elsewhere)
  std::int32_t score = 0;            ///< the best score
  std::int32_t counter = 0;          ///< number of wins

  Score() = default;
  Score(std::string game, std::int32_t score, std::int32_t counter)
      : level(std::move(game)), score(score), counter(counter) {}

  bool operator==(const Score&) const = default;
};
