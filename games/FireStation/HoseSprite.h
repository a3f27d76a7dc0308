#pragma once
// One tangle of the game: its picture object and the pipe that feeds its outlet.
#include <string>

#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace FireStation {

struct HoseSprite {
  /// The tangle: child 0 is the outlet (its water spray), children 1 to 3 the tubes from
  /// pipes 1, 2 and 3.
  eng::Ref<eng::Object> hoseImg;
  /// The pipe (1 to 3) whose tube ends in the outlet.
  int correct = 0;
  /// Already shown in this game.
  bool hasApeared = false;
  /// The tangle's name in the tangle file, for log lines.
  std::string name;
};

}  // namespace FireStation
