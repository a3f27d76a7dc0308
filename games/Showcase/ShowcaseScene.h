#pragma once
// The engine's showcase: sprites, a mask, a line, a second camera, and a user interface with
// images, fills, texts in four scripts, a button, a canvas group, a scroll view and a grid.
// Tests render it headless and check its pixels; `quorvalen --scene Showcase` opens it.
#include "engine/core/Scene.h"

namespace Showcase {

/// Builds the scene's objects.
void buildScene(eng::Scene& scene);

}  // namespace Showcase
