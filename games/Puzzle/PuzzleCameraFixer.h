#pragma once
// Fits the board's camera to the screen: the size and position of the two cameraValues entries
// nearest the screen's ratio, blended (and held at the nearest one beyond the table's ends).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/Puzzle/CameraValues.h"

namespace eng {
class Camera;
class Object;
}  // namespace eng

namespace Puzzle {

struct CameraFit {
  float size = 0;
  eng::Vec3 position;
};

/// The camera for a screen ratio, or none for an empty table. One entry, or two of the same
/// ratio, give that entry as it stands.
std::optional<CameraFit> fitCamera(const std::vector<CameraValues>& values, float aspectRatio);

class PuzzleCameraFixer : public eng::Component {
 public:
  std::vector<CameraValues> cameraValues;
  eng::Ref<eng::Object> bg;  ///< the background, brought under the camera on its first frame
  eng::Ref<eng::Camera> cam;

  void ConfigureCamera();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace Puzzle
