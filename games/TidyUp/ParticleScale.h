#pragma once
// Fits the dust cloud to the screen's shape. The table holds, for a few screen shapes (width ÷
// height), the size and the place of the floor the dust covers; the cloud takes the entry
// nearest the screen's shape, moved towards the next nearest by how far the screen lies between
// the two. A table of one entry, or of two entries of the same shape, gives that entry as it is.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace TidyUp {

struct CameraValues {
  float aspectRatio = 0;
  eng::Vec2 size{1, 1};
  eng::Vec2 pos{};
};

/// What the table gives for one screen shape: the two entries used and how far between them.
struct DustFit {
  eng::Vec2 size, pos;
  int first = 0, second = 0;
  float f = 0;
};

/// The fit of the table for `aspect`; none for an empty table.
std::optional<DustFit> fitToScreen(std::span<const CameraValues> table, float aspect);

class ParticleScale : public eng::Component {
 public:
  std::vector<CameraValues> cameraValues;

 protected:
  void awake() override;
};

}  // namespace TidyUp
