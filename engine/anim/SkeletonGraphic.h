#pragma once
// SkeletonGraphic: a skeletal rig in the user interface. Its canvas draws it in hierarchy order
// with the other graphics, the rig's origin on its RectTransform's pivot and one rig unit
// `unitsPerRigUnit` canvas units long (the canvases measure in reference pixels). It advances
// like the world's SkeletonAnimation and takes no presses unless raycastTarget is set.
#include "engine/anim/RigPlayer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

class SkeletonGraphic : public Graphic, public RigPlayer {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  float unitsPerRigUnit = 100;

  void draw(UiDrawContext& ctx, Rect screen) override;
  /// The map from rig space to screen pixels for the object's screen rectangle and its canvas's
  /// scale (screen pixels per canvas unit).
  Affine placement(Rect screen, float canvasScale) const;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace eng
