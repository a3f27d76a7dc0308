/*
 * Turns a jigsaw cut into pixels: a texture for a single piece, or one tray texture with the
 * outlines of the whole board. cutPiece clamps the piece's block, takes the coverage of the
 * outline as a mask and a stroke along the same outline as the seam, then writes the masked
 * picture into a new texture. drawTray strokes the outlines into one shared buffer and blends the
 * ink over the fill. Mask and stroke values run from the bottom row up, the packed pixels from the
 * top row down, so cutPiece flips the rows when reading and when writing.
 */
#include "games/Puzzle/PieceCutter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

using eng::Vec2;

namespace Puzzle {
namespace {

constexpr float kSeamWidth = 4;  // pixels; half of it falls inside the piece
constexpr float kTrayLine = 3;

/// Marks in `out` (one value a pixel of the block) how much of each pixel a line of `width`
/// along the closed polygon covers.
void stroke(std::vector<float>& out, const std::vector<Vec2>& polygon, PixelRect block, float width) {
  // Values already in the buffer survive this, which lets drawTray gather one outline after
  // another in it.
  out.resize(static_cast<std::size_t>(std::max(0, block.width) * std::max(0, block.height)), 0.f);
  const float half = width * 0.5f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Only pixels near the segment are visited, and clipping the box to the block keeps the index
    // below in range.
    const int x0 = std::max(block.left, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
    const int x1 = std::min(block.right() - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
    const int y0 = std::max(block.bottom, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
    const int y1 = std::min(block.top() - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
    const Vec2 ab = b - a;
    const float len2 = Vec2::dot(ab, ab);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        // A segment of no length counts as the point `a`, which avoids dividing by zero.
        const float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const float d = Vec2::distance(p, a + ab * t);
        // The rim fades over one pixel: at width 4, a pixel centre 1.5 from the line gets 1, at 2
        // it gets 0.5, at 2.5 it gets 0.
        const float c = std::clamp(half + 0.5f - d, 0.f, 1.f);
        float& cell = out[static_cast<std::size_t>((y - block.bottom) * block.width + (x - block.left))];
        // The maximum, not a sum, keeps joints and edges shared by two pieces from coming out
        // darker.
        cell = std::max(cell, c);
      }
  }
}

}  // namespace

// A block wholly outside has opposite sides clamped to the same border, so its size becomes 0.
PixelRect clampTo(PixelRect b, int width, int height) {
  const int x0 = std::clamp(b.left, 0, std::max(0, width)), y0 = std::clamp(b.bottom, 0, std::max(0, height));
  const int x1 = std::clamp(b.right(), 0, std::max(0, width)), y1 = std::clamp(b.top(), 0, std::max(0, height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

CutOut cutPiece(const eng::Texture& picture, const JigsawCut& cut, int id, eng::Color seam) {
  CutOut out;
  out.block = clampTo(cut.block(id), picture.width(), picture.height());
  if (out.block.width <= 0 || out.block.height <= 0) return out;
  const std::vector<Vec2> outline = cut.outline(id);
  const std::vector<float> mask = coverage(outline, out.block);
  std::vector<float> edge;
  stroke(edge, outline, out.block, kSeamWidth);
  auto tex = std::make_shared<eng::Texture>(out.block.width, out.block.height);
  // straight on the packed pixels (rows from the top): the picture's colour, the piece's alpha,
  // and the seam mixed in only where it lies
  const std::vector<std::uint32_t>& src = picture.argb();
  std::vector<std::uint32_t>& dst = tex->argb();
  for (int y = 0; y < out.block.height; ++y) {
    // With a picture 540 high and a block 100 high at bottom 270, y = 0 reads source row 269 and
    // writes row 99.
    const std::size_t srcRow = static_cast<std::size_t>(picture.height() - 1 - (out.block.bottom + y)) * static_cast<std::size_t>(picture.width());
    const std::size_t dstRow = static_cast<std::size_t>(out.block.height - 1 - y) * static_cast<std::size_t>(out.block.width);
    for (int x = 0; x < out.block.width; ++x) {
      const std::size_t k = static_cast<std::size_t>(y * out.block.width + x);
      const float a = std::min(1.f, mask[k]);
      if (a <= 0) continue;
      std::uint32_t p = src[srcRow + static_cast<std::size_t>(out.block.left + x)];
      if (edge[k] > 0 && seam.a > 0) {
        const std::uint32_t mixed = eng::packArgb(eng::Color::lerp(eng::unpackArgb(p), seam.withAlpha(1), edge[k] * seam.a));
        // The mix supplies only the colour; the picture's own alpha is kept for the mask to scale.
        p = (mixed & 0x00FFFFFFu) | (p & 0xFF000000u);
      }
      // Half coverage of an opaque pixel gives 127.5, rounded to 128.
      const auto alpha = static_cast<std::uint32_t>(std::lround(a * static_cast<float>(p >> 24)));
      dst[dstRow + static_cast<std::size_t>(x)] = alpha << 24 | (p & 0x00FFFFFFu);
    }
  }
  tex->apply();
  out.texture = std::move(tex);
  return out;
}

std::shared_ptr<eng::Texture> drawTray(const JigsawCut& cut, eng::Color fill, eng::Color ink) {
  auto tex = std::make_shared<eng::Texture>(cut.width(), cut.height(), fill);
  const PixelRect all{0, 0, cut.width(), cut.height()};
  std::vector<float> lines;
  for (int id = 0; id < cut.count(); ++id) stroke(lines, cut.outline(id), all, kTrayLine);
  for (int y = 0; y < cut.height(); ++y)
    for (int x = 0; x < cut.width(); ++x) {
      const float l = lines[static_cast<std::size_t>(y * cut.width() + x)];
      // The ink borrows the fill's alpha, so `ink.a` sets only how strongly the line shows and the
      // tray's opacity stays even.
      if (l > 0) tex->setPixel(x, y, eng::Color::lerp(fill, ink.withAlpha(fill.a), l * ink.a));
    }
  tex->apply();
  return tex;
}

}  // namespace Puzzle
