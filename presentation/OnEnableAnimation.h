#pragma once
// Plays an animator state each time its object is switched on (a pop-up growing in whenever
// it opens).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

class OnEnableAnimation : public eng::Component {
 public:
  std::string animationName;
  int animationLayer = 0;
  eng::Ref<eng::Animator> animator;

 protected:
  void awake() override;
  void onEnable() override;
};
