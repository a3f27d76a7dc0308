#pragma once
// The look of the transition screen. Its shared state lives for the whole run.
#include "core/Characters.h"

class GameTransition {
 public:
  /// The character whose look the transition screen and the side menu take.
  static inline Characters characters = Characters::Extra;
};
