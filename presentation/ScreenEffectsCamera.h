#pragma once
// A second camera drawn into a full-screen picture (a raw image over the scene), for effects
// that must sit over everything the main camera shows. It takes the main camera's size after
// each scene load and follows its x and y every frame, after everything else has moved.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
class Object;
class RawImage;
class RenderTexture;
}  // namespace eng

class ScreenEffectsCamera : public eng::Component {
 public:
  eng::Ref<eng::RawImage> targetImage;
  eng::Ref<eng::Camera> cam;
  std::shared_ptr<eng::RenderTexture> texture;
  eng::Ref<eng::Object> mainCamera;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  void OnSceneLoaded();
};
