#pragma once
// Turning a sprite's pixels once, so a sprite that stays at an angle is copied pixel for pixel
// every frame instead of being rotated again by the software renderer.
struct SDL_Surface;

namespace eng {

/// A new ARGB surface holding `src` turned counter-clockwise by `degrees` (bilinear, on a
/// clear background sized to the turned bounds), or null.
SDL_Surface* rotateSurface(const SDL_Surface& src, float degrees);

}  // namespace eng
