#pragma once
// The game root: the one component that lives for the whole run (its start-up and handlers
// are added by the game core).
#include <array>
#include <string>

class Main {
 public:
  /// Part of the save file's name.
  static inline const std::string GameName = "Quorvalen";
  /// Coin ceiling.
  static constexpr int MaximumMoney = 99;
  /// The valid language codes, in this order.
  static inline const std::array<std::string, 9> Languages = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"};
};
