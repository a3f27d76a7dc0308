#pragma once
// The notification kinds the game's managers raise: multicast callbacks with no result.
#include <string>

#include "engine/core/Event.h"

namespace eng {
class Object;
}
struct Score;
class Level;

struct Events {
  using Void = eng::Event<>;
  using Obj = eng::Event<void*>;
  using Int = eng::Event<int>;
  using String = eng::Event<const std::string&>;
  using Float = eng::Event<float>;
  using GameObj = eng::Event<eng::Object*>;
  using ScoreObj = eng::Event<Score*>;
  using LevelObj = eng::Event<Level*>;
};
