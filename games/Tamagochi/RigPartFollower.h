#pragma once
// Keeps a picture on one part of a rig: the sprite renderer on this object (a child of the
// rig's object) takes the part's pose every frame and its pivot, so a layer drawn in the part's
// own frame (the mud and the foam on the truck's cab) moves, turns and squashes with it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnimation;
}

namespace Tamagochi {

class RigPartFollower : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> rig;
  std::string part;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  void follow();
  int index_ = -1;
};

}  // namespace Tamagochi
