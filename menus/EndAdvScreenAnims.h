#pragma once
// Starts the looping "welldone" animation of a screen on its first frame.
#include "engine/core/Component.h"

class EndAdvScreenAnims : public eng::Component {
 protected:
  void start() override;
};
