/*
 * Connects the rewards seam to the coin manager's static values and to the current wallet. The
 * wallet is looked up at each call; without one, the particle and star calls log what is lost and
 * do nothing, while setting the money still works. The three burst functions differ in where the
 * position and spread come from.
 */
#include "core/seams/Rewards.h"

#include "core/ManagerMoney.h"
#include "core/Wallet.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace seams {
namespace {
// Returns null after the warning, so callers must test the result; `what` names the effect that
// will be missing.
Wallet* wallet(const char* what) {
  Wallet* w = Wallet::instance.get();
  if (!w) eng::log::warn("No wallet in this run: {}", what);
  return w;
}
}  // namespace

RewardsSeam::RewardsSeam()
    : SetMoney([](int money, int maximum) {
        ManagerMoney::Money = money;
        ManagerMoney::MaximumMoney = maximum;
      }),
      InitializeParticles([](Characters c) {
        if (Wallet* w = wallet("no reward particles")) w->InitializeParticles(index(c));
      }),
      StarsExplosion([](int count, Span speed, Span life, Span size) {
        Wallet* w = wallet("no stars burst");
        if (!w) return;
        eng::Camera* cam = eng::Camera::main();
        // With no main camera the burst still happens, at a default-constructed position.
        const eng::Vec3 at = cam ? cam->transform().position() : eng::Vec3{};
        w->StarsExplosion(count, at, speed.min, speed.max, life.min, life.max, size.min, size.max);
      }),
      StandardStars([](int count) {
        if (Wallet* w = wallet("no stars burst")) w->StarsExplosion(count);
      }),
      StarsExplosionAt([](int count, eng::Vec3 at, Span speed, Span life, Span size) {
        if (Wallet* w = wallet("no stars burst"))
          w->StarsExplosion(count, at, speed.min, speed.max, life.min, life.max, size.min, size.max);
      }) {}

RewardsSeam& rewards() {
  static RewardsSeam s;
  return s;
}

}  // namespace seams
