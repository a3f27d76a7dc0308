#pragma once
// Cutting a picture into the board's pieces. The picture is first padded to the board's shape
// (bands of a plain colour on two sides, the picture centred), then each piece takes the block
// its texture scale (1 / cols, 1 / rows) and offset (c / cols, (rows - 1 - r) / rows) name, so
// together the pieces show the whole picture, row 0 at the top.
#include <memory>

#include "engine/core/Math.h"

namespace eng {
class Texture;
}

namespace MatchRotation {

/// Pictures whose width ÷ height is this close to the board's are used as they are.
inline constexpr float kRelationTolerance = 0.05f;

/// The picture padded to `relation` (width ÷ height) with `fill`, centred: bands left and right
/// when it is too narrow, top and bottom when too wide. Every pixel is set, also when the bands
/// cannot be of equal width (the odd pixel goes to the right or the top band). A picture within
/// the tolerance comes back as it is.
std::shared_ptr<eng::Texture> padToRelation(const std::shared_ptr<eng::Texture>& picture, float relation, eng::Color fill);

/// The pixels of piece (c, r) of a board of cols x rows on a picture of width x height: the
/// blocks of all pieces tile the picture exactly, even when its size does not divide.
struct PixelBlock {
  int x = 0, y = 0, w = 0, h = 0;  ///< from the bottom left
};
PixelBlock pieceBlock(int width, int height, int cols, int rows, int c, int r);

/// The piece's own texture: its block of the picture, with a thin edge in `edge` so a child
/// sees where one piece ends.
std::shared_ptr<eng::Texture> cutPiece(const eng::Texture& picture, int cols, int rows, int c, int r, eng::Color edge);

/// Where piece (c, r) stands from the board's middle, for a board of `size` world units.
eng::Vec2 pieceOffset(eng::Vec2 size, int cols, int rows, int c, int r);

}  // namespace MatchRotation
