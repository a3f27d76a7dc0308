#pragma once
// The paint shop's scene, built from its content file.
#include "games/ShopList/PaintFile.h"

namespace eng {
class Scene;
}

namespace ShopList {

/// Builds the scene from levels/ShopList/paints.txt.
void buildScene(eng::Scene& scene);
/// Builds it from content already read: the shop, the shelf of the paints on sale, the cart and
/// its buttons, the list, Keld, the hand, the pop-up, and the bot with --autoplay.
void buildGame(const PaintFile& content);

}  // namespace ShopList
