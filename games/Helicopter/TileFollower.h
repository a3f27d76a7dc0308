#pragma once
// Keeps a row of things over one tile of a scrolling strip: the strip's first tile, or the copy
// it makes of itself. The things then come round again with their tile, while living in a
// group of their own (the windmills all under "City(Clone)/Objects", say).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Parallax;

namespace Helicopter {

class TileFollower : public eng::Component {
 public:
  eng::Ref<Parallax> layer;
  /// Follow the copy instead of the first tile.
  bool followCopy = false;

 protected:
  void lateUpdate() override;
};

}  // namespace Helicopter
