/*
 * Show() settles how many stars are lit and notes when each came out; update() scales the lit ones
 * every frame from those times. The times run parallel to the list of stars, so the list has to be
 * filled before awake() and keep its size afterwards.
 */
#include "games/SleepSheep/NightSky.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace SleepSheep {
namespace {
/// A star pops out a little past its size and settles in this long.
constexpr double kPopSeconds = 0.5;
/// Lit stars breathe gently, each at its own phase.
constexpr float kTwinkle = 0.06f, kTwinkleSpeed = 2.2f;
}  // namespace

void NightSky::awake() {
  litAt_.assign(stars.size(), 0);
  for (const auto& s : stars)
    if (eng::Object* o = s.get()) o->setActive(false);
}

void NightSky::Show(float heard) {
  const int n = static_cast<int>(stars.size());
  // Rounds down, so a star waits for its full share: of 10 stars, 0.35 lights 3. The clamp holds
  // shares outside 0 to 1.
  const int want = std::clamp(static_cast<int>(std::floor(heard * static_cast<float>(n))), 0, n);
  if (want == lit_) return;
  const double now = eng::time().time();
  for (int i = 0; i < n; ++i) {
    eng::Object* o = stars[static_cast<std::size_t>(i)].get();
    if (!o) continue;
    const bool on = i < want;
    // Only a star that was off gets a new time, so those already shining do not pop again.
    if (on && !o->activeSelf()) litAt_[static_cast<std::size_t>(i)] = now;
    o->setActive(on);
  }
  lit_ = want;
}

void NightSky::update() {
  const double now = eng::time().time();
  for (int i = 0; i < lit_; ++i) {
    eng::Object* o = stars[static_cast<std::size_t>(i)].get();
    if (!o) continue;
    const double age = now - litAt_[static_cast<std::size_t>(i)];
    float s = 1 + kTwinkle * std::sin(static_cast<float>(now) * kTwinkleSpeed + static_cast<float>(i) * 1.7f);
    if (age < kPopSeconds) {
      const float k = static_cast<float>(age / kPopSeconds);
      // Grows from 0 to 1.3 in the first 0.3 s, then shrinks to 1 by 0.5 s.
      s = k < 0.6f ? 1.3f * k / 0.6f : 1.3f - 0.3f * (k - 0.6f) / 0.4f;
    }
    o->transform().setLocalScale(s);
  }
}

}  // namespace SleepSheep
