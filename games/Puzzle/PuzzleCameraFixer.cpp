/*
 * Fits an orthographic camera to the screen's shape from a table of sizes and positions by aspect
 * ratio. ConfigureCamera, called from awake, measures the screen, lets fitCamera blend the two
 * nearest entries and applies the result. start then centres the background on the camera, so it
 * relies on awake having placed the camera first.
 */
#include "games/Puzzle/PuzzleCameraFixer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Puzzle {
namespace {

/// The entry nearest the ratio (the earlier one on a tie), leaving out `skip`; -1 for none.
int nearest(const std::vector<CameraValues>& values, float aspectRatio, int skip) {
  // -1 also marks that nothing is chosen yet, so the first entry not skipped is taken whatever its
  // gap.
  int best = -1;
  float bestGap = 0;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    if (i == skip) continue;
    const float gap = std::abs(aspectRatio - values[static_cast<std::size_t>(i)].aspectRatio);
    if (best < 0 || gap < bestGap) best = i, bestGap = gap;
  }
  return best;
}

}  // namespace

std::optional<CameraFit> fitCamera(const std::vector<CameraValues>& values, float aspectRatio) {
  const int b = nearest(values, aspectRatio, -1);
  if (b < 0) return std::nullopt;
  const CameraValues& near = values[static_cast<std::size_t>(b)];
  const int d = nearest(values, aspectRatio, b);
  // With one entry, or a second of the same ratio, there is nothing to blend towards.
  if (d < 0 || values[static_cast<std::size_t>(d)].aspectRatio == near.aspectRatio) return CameraFit{near.size, near.position};
  const CameraValues& next = values[static_cast<std::size_t>(d)];
  // With ratios 1.5 (size 5) and 2.0 (size 4), a screen of 1.6 gives t = 0.2 and size 4.8. A
  // screen of 1.4 gives -0.2, clamped to 0, so beyond the table the nearest entry is used
  // unchanged.
  const float t = eng::clamp01((aspectRatio - near.aspectRatio) / (next.aspectRatio - near.aspectRatio));
  return CameraFit{near.size + (next.size - near.size) * t, eng::Vec3::lerp(near.position, next.position, t)};
}

void PuzzleCameraFixer::awake() { ConfigureCamera(); }

void PuzzleCameraFixer::ConfigureCamera() {
  if (!cam) cam = get<eng::Camera>();
  eng::Camera* c = cam.get();
  if (!c) {
    eng::log::error("Puzzle camera fixer on \"{}\" has no camera to fit", object().name());
    return;
  }
  const eng::ScreenSize s = eng::Engine::current().platform().screenSize();
  // A screen without height counts as square, which avoids dividing by zero.
  const float aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.f;
  const std::optional<CameraFit> fit = fitCamera(cameraValues, aspect);
  if (!fit) {
    eng::log::warn("Puzzle camera fixer on \"{}\" has no camera values; the camera stays as it is", object().name());
    return;
  }
  c->orthographicSize = fit->size;
  transform().setLocalPosition(fit->position);
}

void PuzzleCameraFixer::start() {
  if (eng::Object* b = bg.get()) {
    const eng::Vec3 p = transform().position();
    // Only x and y follow the camera; z is set to 0 rather than taken from the camera's depth.
    b->transform().setPosition(eng::Vec3{p.x, p.y, 0});
  }
}

}  // namespace Puzzle
