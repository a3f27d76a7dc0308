#pragma once
// The game's build list: the first scene at index 0, the twenty game scenes at gameID + 1,
// menus and overlays after them. Each scene registers here with one line.
#include "engine/core/BuildList.h"

namespace game {

/// Fills the engine's build list with every scene of the game.
void registerScenes(eng::BuildList& list);
/// Puts a game's scene at build index gameID + 1 under its name by gameID.
void registerGame(eng::BuildList& list, int gameID, eng::SceneBuilder build);

}  // namespace game
