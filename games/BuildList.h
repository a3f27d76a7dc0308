#pragma once
// The game's build list: the first scene at index 0, the twenty game scenes at gameID + 1,
// menus and overlays after them. Each scene registers here with one line.
#include "engine/core/BuildList.h"

namespace game {

/// Fills the engine's build list with every scene of the game.
void registerScenes(eng::BuildList& list);

}  // namespace game
