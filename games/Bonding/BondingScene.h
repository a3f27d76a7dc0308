#pragma once
// The matching game's scene.
#include "games/Bonding/PairGroups.h"

namespace eng {
class Scene;
}

namespace Bonding {

/// Builds the scene from the groups in levels/Bonding/groups.txt.
void buildScene(eng::Scene& scene);
/// Builds it from the given groups: camera, room, board, cards and cables, shutter, Nilo, the
/// hand, the end pop-up, and the bot with --scene Bonding --autoplay. With no group it
/// refuses, with one log line.
void buildGame(const PairGroups& content);

}  // namespace Bonding
