/*
 * Renders a second camera into a screen-sized texture and shows it on a raw image. awake connects
 * the two through the shared texture, each scene load picks up the new main camera and its size,
 * and lateUpdate copies that camera's position.
 */
#include "presentation/ScreenEffectsCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

void ScreenEffectsCamera::awake() {
  const eng::ScreenSize s = eng::Engine::current().platform().screenSize();
  texture = std::make_shared<eng::RenderTexture>(s.width, s.height);
  if (eng::Camera* c = cam.get()) {
    c->setEnabled(true);
    // OnSceneLoaded looks up the main camera to follow, which must not be this one.
    c->isMain = false;
    c->target = texture;
  } else {
    eng::log::error("Screen effects camera on \"{}\" has no camera to draw with", object().name());
  }
  if (eng::RawImage* img = targetImage.get()) {
    img->renderTexture = texture;
    img->color = eng::Color::white();
  }
}

void ScreenEffectsCamera::onEnable() {
  eng::scenes().sceneLoaded.subscribe(this, [this](eng::Scene&, eng::LoadMode) { OnSceneLoaded(); });
}

// The subscription holds a raw this, so it is removed under the same key on disable and again on
// destruction.
void ScreenEffectsCamera::onDisable() { eng::scenes().sceneLoaded.unsubscribe(static_cast<const void*>(this)); }

void ScreenEffectsCamera::onDestroy() { eng::scenes().sceneLoaded.unsubscribe(static_cast<const void*>(this)); }

void ScreenEffectsCamera::OnSceneLoaded() {
  eng::Camera* main = eng::Camera::main();
  if (!main) return;
  mainCamera = main->object();
  if (eng::Camera* c = cam.get()) c->orthographicSize = main->orthographicSize;
}

void ScreenEffectsCamera::lateUpdate() {
  const eng::Object* main = mainCamera.get();
  if (!main) return;
  const eng::Vec3 at = main->transform().position();
  // Keeps its own z and follows only in x and y.
  const eng::Vec3 here = transform().position();
  transform().setPosition(eng::Vec3{at.x, at.y, here.z});
}
