#include "core/seams/Rewards.h"

#include "core/seams/NotWired.h"

namespace seams {

RewardsSeam::RewardsSeam()
    : SetMoney([](int, int) { notWired("ManagerMoney (the coin balance is not shown)"); }),
      InitializeParticles([](Characters) { notWired("Wallet.InitializeParticles (no reward particles)"); }),
      StarsExplosion([](int, Span, Span, Span) { notWired("Wallet.StarsExplosion (no stars burst)"); }),
      StarsExplosionAt([](int, eng::Vec3, Span, Span, Span) { notWired("Wallet.StarsExplosion at a position (no stars burst)"); }) {}

RewardsSeam& rewards() {
  static RewardsSeam s;
  return s;
}

}  // namespace seams
