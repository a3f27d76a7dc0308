#pragma once
// Cutting pieces out of a picture at run time: each piece is the picture's pixels in the piece's
// block, seen through the piece's jigsaw outline (its mask), with a thin seam along the edge so
// a piece reads as a piece. The board's tray shows every outline, where the pieces go.
#include <memory>

#include "engine/core/Math.h"
#include "games/Puzzle/JigsawCut.h"

namespace eng {
class Texture;
}

namespace Puzzle {

struct CutOut {
  std::shared_ptr<eng::Texture> texture;  ///< null when nothing of the piece lies on the picture
  PixelRect block;                        ///< where it was cut from, within the picture's texture
};

/// A block kept inside a texture of width x height pixels (empty when it lies outside).
PixelRect clampTo(PixelRect block, int width, int height);
/// Cuts piece `id` out of the picture. The block is clamped to the picture's texture, so a
/// picture smaller than the cut gives smaller pieces, never pixels from outside it.
CutOut cutPiece(const eng::Texture& picture, const JigsawCut& cut, int id, eng::Color seam);
/// The tray of a board: a plain fill with every piece's outline drawn in `ink`.
std::shared_ptr<eng::Texture> drawTray(const JigsawCut& cut, eng::Color fill, eng::Color ink);

}  // namespace Puzzle
