#include "games/TidyUp/ParticleScale.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace TidyUp {
namespace {

/// The index of the entry whose shape is nearest `aspect` (the first on ties), leaving out `skip`.
int nearest(std::span<const CameraValues> table, float aspect, int skip) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    if (i == skip) continue;
    if (best < 0 || std::abs(table[static_cast<std::size_t>(i)].aspectRatio - aspect) <
                        std::abs(table[static_cast<std::size_t>(best)].aspectRatio - aspect))
      best = i;
  }
  return best;
}

}  // namespace

std::optional<DustFit> fitToScreen(std::span<const CameraValues> table, float aspect) {
  if (table.empty()) return std::nullopt;
  DustFit fit;
  fit.first = nearest(table, aspect, -1);
  // With one entry there is no other to move towards: the cloud is that entry.
  fit.second = table.size() > 1 ? nearest(table, aspect, fit.first) : fit.first;
  const CameraValues& a = table[static_cast<std::size_t>(fit.first)];
  const CameraValues& b = table[static_cast<std::size_t>(fit.second)];
  const float span = b.aspectRatio - a.aspectRatio;
  // Two entries of one shape leave nothing to move across (and would divide by zero).
  const float f = span != 0 ? (aspect - a.aspectRatio) / span : 0;
  fit.f = std::isfinite(f) ? eng::clamp01(f) : 0;
  fit.size = eng::Vec2::lerp(a.size, b.size, fit.f);
  fit.pos = eng::Vec2::lerp(a.pos, b.pos, fit.f);
  return fit;
}

void ParticleScale::awake() {
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1334.f / 750.f;
  const std::optional<DustFit> fit = fitToScreen(cameraValues, aspect);
  if (!fit) {
    eng::log::warn("Tidy up: the dust cloud has no screen shapes to fit; it keeps its place");
    return;
  }
  eng::log::warn("SecondClosestIndex: {}", fit->second);
  transform().setLocalScale(eng::Vec3{fit->size.x, fit->size.y, 1});
  transform().setLocalPosition(eng::Vec3{fit->pos, 0});
}

}  // namespace TidyUp
