#pragma once
// Seam to the coin balance (ManagerMoney) and the star bursts (Wallet).
#include <functional>

#include "core/Characters.h"

namespace seams {

/// A closed range of a burst parameter.
struct Span {
  float min = 0, max = 0;
};

struct RewardsSeam {
  /// Hands the profile's balance and the coin ceiling to the coin manager.
  std::function<void(int money, int maximum)> SetMoney;
  /// Prepares the reward particles in the character's colours.
  std::function<void(Characters)> InitializeParticles;
  /// Bursts `count` stars at the main camera's position.
  std::function<void(int count, Span speed, Span life, Span size)> StarsExplosion;
  RewardsSeam();
};

RewardsSeam& rewards();

}  // namespace seams
