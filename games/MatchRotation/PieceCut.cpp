#include "games/MatchRotation/PieceCut.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace MatchRotation {

std::shared_ptr<eng::Texture> padToRelation(const std::shared_ptr<eng::Texture>& picture, float relation, eng::Color fill) {
  if (!picture || relation <= 0) return picture;
  const int w = picture->width(), h = picture->height();
  if (w <= 0 || h <= 0) return picture;
  const float c = static_cast<float>(w) / static_cast<float>(h);
  if (std::fabs(relation - c) <= kRelationTolerance) return picture;
  // The whole texture takes the band colour first, so no pixel is left unset whatever the
  // rounding of the bands; then the picture goes in the middle.
  if (c < relation) {
    const int width = static_cast<int>(std::floor(relation * static_cast<float>(h)));
    const int band = (width - w) / 2;
    auto out = std::make_shared<eng::Texture>(width, h, fill);
    out->copyFrom(*picture, 0, 0, w, h, band, 0);
    out->apply();
    return out;
  }
  const int height = static_cast<int>(std::floor(static_cast<float>(w) / relation));
  const int band = (height - h) / 2;
  auto out = std::make_shared<eng::Texture>(w, height, fill);
  out->copyFrom(*picture, 0, 0, w, h, 0, band);
  out->apply();
  return out;
}

PixelBlock pieceBlock(int width, int height, int cols, int rows, int c, int r) {
  if (cols <= 0 || rows <= 0) return {};
  // Offset and scale in texture space, turned into whole pixels at both ends, so neighbours
  // share their edge and nothing is lost.
  const int row = rows - 1 - r;  // texture rows count from the bottom
  const int x0 = c * width / cols, x1 = (c + 1) * width / cols;
  const int y0 = row * height / rows, y1 = (row + 1) * height / rows;
  return {x0, y0, x1 - x0, y1 - y0};
}

std::shared_ptr<eng::Texture> cutPiece(const eng::Texture& picture, int cols, int rows, int c, int r, eng::Color edge) {
  const PixelBlock b = pieceBlock(picture.width(), picture.height(), cols, rows, c, r);
  auto out = std::make_shared<eng::Texture>(std::max(b.w, 1), std::max(b.h, 1));
  out->copyFrom(picture, b.x, b.y, b.w, b.h, 0, 0);
  constexpr int kEdge = 2;
  if (b.w > 4 * kEdge && b.h > 4 * kEdge) {
    out->fill(0, 0, b.w, kEdge, edge);
    out->fill(0, b.h - kEdge, b.w, kEdge, edge);
    out->fill(0, 0, kEdge, b.h, edge);
    out->fill(b.w - kEdge, 0, kEdge, b.h, edge);
  }
  out->apply();
  return out;
}

eng::Vec2 pieceOffset(eng::Vec2 size, int cols, int rows, int c, int r) {
  if (cols <= 0 || rows <= 0) return {};
  // (cols - 1) / 2 in real numbers: on a board of two the pieces stand half a piece either side.
  const float across = size.x / static_cast<float>(cols), down = size.y / static_cast<float>(rows);
  return {across * (static_cast<float>(c) - static_cast<float>(cols - 1) / 2.f),
          down * (static_cast<float>(rows - 1) / 2.f - static_cast<float>(r))};
}

}  // namespace MatchRotation
