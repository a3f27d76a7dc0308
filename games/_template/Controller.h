#pragma once
// The template game: each tap on the target is one stage; the last one wins.
#include "core/Level.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace GameTemplate {

class Controller : public Level {
 public:
  eng::Ref<eng::Object> target;
  /// Where the target may stand, half-extents around the centre of the view.
  eng::Vec2 area{4, 2.5f};

  /// The target was tapped.
  void Found();

 protected:
  void awake() override;
  void Start2() override;
  void Next2() override;

 private:
  void PlaceTarget();
};

}  // namespace GameTemplate
