#pragma once
// The battleships duel's scene, "Battleships", the bonus game of the chapter menu.
#include "games/Battleships/FleetFile.h"

namespace eng {
class Scene;
}

namespace Battleships {

/// Builds the scene from the shipped settings.
void buildScene(eng::Scene& scene);
/// Builds the scene from given settings (tests); an empty fleet refuses the scene with one line.
void buildGame(const Tuning& tuning);

}  // namespace Battleships
