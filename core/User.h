#pragma once
// The player profile, exactly as it is stored. Strings, lists and list entries can be null in a
// file, so they are optional here; ManagerUser repairs what the game cannot use when it loads.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Score.h"

struct User {
  using Text = std::optional<std::string>;
  /// Win records keep their address while the list grows (listeners hold Score pointers).
  using ScoreList = std::deque<std::optional<Score>>;
  static constexpr std::size_t PuzzleFlags = 40;

  Text Name = std::string(" ");
  Text Language = std::string("en");
  std::int32_t Money = 0;
  std::optional<std::vector<Text>> UnlockedGames = std::vector<Text>{};
  std::optional<ScoreList> Scores = ScoreList{};
  std::optional<std::vector<bool>> puzzleLock = std::vector<bool>(PuzzleFlags, false);
  bool FirstTime = true;
  bool Muted = false;

  bool operator==(const User&) const = default;
};
