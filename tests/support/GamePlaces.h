#pragma once
// The games are built one by one: tests that need a game's place with no scene in it look for
// one in the game's own build list rather than naming one that a new game may fill.
#include <string>

#include "core/SceneNames.h"
#include "engine/core/BuildList.h"
#include "games/BuildList.h"

namespace test {

/// The build index, as text, of the first game place with no scene yet; "" once all are built.
inline std::string unbuiltGamePlace() {
  eng::BuildList list;
  game::registerScenes(list);
  for (int i = 1; i <= kGameCount; ++i)
    if (!list.at(i)) return std::to_string(i);
  return "";
}

}  // namespace test
