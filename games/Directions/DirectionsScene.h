#pragma once
// The direction-arrows scene and its map editor.
#include <vector>

#include "games/Directions/MapFile.h"

namespace eng {
class Scene;
}

namespace Directions {

/// Builds the game with the maps of assets/levels/Directions/.
void buildScene(eng::Scene& scene);
/// Builds the game with these maps (tests hand in their own); refused, with one log line, when
/// there is none.
void buildGame(std::vector<MapEntry> maps);
/// The map editor (developer scene "DirectionsEditor").
void buildEditorScene(eng::Scene& scene);

}  // namespace Directions
