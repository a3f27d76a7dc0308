#pragma once
// The three colours of a progress bar for one character, and the default sets taken from the
// characters' looks: dark border, light background, main filling.
#include <array>

#include "core/Characters.h"
#include "engine/core/Math.h"
#include "presentation/CharacterLooks.h"

struct CharacterBar {
  eng::Color borderBar;
  eng::Color backgroundBar;
  eng::Color progressBar;
  constexpr bool operator==(const CharacterBar&) const = default;
};

/// One colour set per character, from the character looks.
constexpr std::array<CharacterBar, kCharacterCount> defaultCharacterBars() {
  std::array<CharacterBar, kCharacterCount> bars{};
  for (std::size_t i = 0; i < bars.size(); ++i)
    bars[i] = {kCharacterLooks[i].dark, kCharacterLooks[i].light, kCharacterLooks[i].main};
  return bars;
}
