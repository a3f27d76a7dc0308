#pragma once
// The letter-tracing scene: the board with the letter, the paint trail, Suvi, the progress bar,
// the hand, the end pop-up, and the bot when --scene Tracing --autoplay asks for it.
#include <vector>

#include "engine/core/Math.h"
#include "games/Tracing/Glyph.h"

namespace eng {
class Scene;
}

namespace Tracing {

/// Where the letters stand: the middle of the board, right of Suvi.
inline constexpr eng::Vec2 kBoardCentre{0.95f, -0.35f};
inline constexpr eng::Vec2 kBoardSize{7.6f, 6.6f};

/// Builds the scene with the alphabet of the profile's language.
void buildScene(eng::Scene& scene);
/// Builds the game with these letters, `iterations` of them a game (0: the game's own number).
void buildGame(const std::vector<Glyph>& glyphs, int iterations = 0);

}  // namespace Tracing
