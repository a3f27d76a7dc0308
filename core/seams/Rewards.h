#pragma once
// Seam to the coin balance (ManagerMoney) and the star bursts (Wallet).
#include <functional>

#include "core/Characters.h"
#include "engine/core/Math.h"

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
  /// Bursts `count` stars at the wallet's camera with the wallet's standard spread.
  std::function<void(int count)> StandardStars;
  /// Bursts `count` stars at a world position (a game's own success).
  std::function<void(int count, eng::Vec3 position, Span speed, Span life, Span size)> StarsExplosionAt;
  RewardsSeam();
};

RewardsSeam& rewards();

}  // namespace seams
