/*
 * Makes one tinted copy of the splash template per entry under this object, and clears the
 * object's children again; without a template no splash is made.
 */
#include "games/Areas/Dots.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace Areas {

void Dots::SpawnSplash() {
  if (!spriteSplash) return;
  for (const Splash& s : splashes) {
    eng::Object& splash = eng::instantiate(spriteSplash, &object());
    splash.transform().setLocalPosition(s.splashPos);
    splash.transform().setLocalRotation(0);
    // A splash without a sprite renderer keeps its own colours.
    if (auto* sr = splash.getInChildren<eng::SpriteRenderer>(true)) sr->color = s.splashColor;
  }
}

void Dots::HideSplash() {
  for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i)->destroy();
}

}  // namespace Areas
