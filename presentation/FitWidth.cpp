/*
 * Works out one scale factor from the camera's view width and the sprite's unscaled width, and
 * applies it with the authored y and z ratios. FitToView gathers the camera and sprite; Fit does
 * the arithmetic.
 */
#include "presentation/FitWidth.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void FitWidth::Fit(float orthographicSize, const std::function<float()>& boundsWidth) {
  eng::Transform& t = transform();
  const eng::Vec3 authored = t.localScale();
  // The width has to be measured at scale 1, because g below replaces the scale instead of
  // multiplying it.
  t.setLocalScale(eng::Vec3::one());
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  const float spriteWidth = boundsWidth ? boundsWidth() : 0.f;
  // The negated comparison refuses a NaN width too.
  if (!(spriteWidth > 0) || authored.x == 0 || screen.height <= 0) {
    eng::log::error("FitWidth on {}: cannot fit a sprite {} wide with an authored x scale of {} on a {} x {} screen; scale kept",
                    object().path(), spriteWidth, authored.x, screen.width, screen.height);
    t.setLocalScale(authored);
    return;
  }
  // Half height 5 on a 1920 x 1080 screen gives a view about 17.78 wide; a sprite 8.89 wide then
  // gets g = 2.
  const float viewWidth = 2.f * orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const float g = viewWidth / spriteWidth;
  t.setLocalScale(eng::Vec3{g, g * authored.y / authored.x, g * authored.z / authored.x});
}

void FitWidth::FitToView() {
  const eng::Camera* camera = eng::Camera::main();
  const eng::SpriteRenderer* sprite = get<eng::SpriteRenderer>();
  if (!camera || !sprite) {
    eng::log::error("FitWidth on {}: {}; scale kept", object().path(),
                    !camera ? "no main camera to fit to" : "no sprite renderer to stretch");
    return;
  }
  Fit(camera->orthographicSize, [sprite] { return sprite->bounds().w; });
}
