#pragma once
// The play button of the shared transition screen: pressing it hides the transition base,
// which is what ends a game's transition.
#include "engine/core/Component.h"

class TransitionPlayButton : public eng::Component {
 public:
  /// The press: hides the game root's baseTransition.
  void OnClick();

 protected:
  void awake() override;
};
