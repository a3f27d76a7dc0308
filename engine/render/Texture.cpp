/*
 * Keeps an image as packed rows from the top while callers count y from the bottom, so pixel,
 * setPixel, fill and copyFrom turn y into row height_ - 1 - y. Writes grow a pending box, apply()
 * joins it to the applied box and raises the version, and takeAppliedChanges() hands that box
 * over. Pixels written but not yet applied stay out of what it reports.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

std::uint32_t packArgb(Color c) {
  // Clamping first keeps a channel within its eight bits, so it can't spill into its neighbour;
  // 0.5 gives 127.5 and rounds to 128.
  auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.f)); };
  return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

Color unpackArgb(std::uint32_t p) {
  return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, ((p >> 24) & 0xff) / 255.f};
}

PixelBox PixelBox::joined(const PixelBox& o) const {
  // An empty box must not take part: its default corner at 0, 0 would stretch the result to the
  // top left.
  if (empty()) return o;
  if (o.empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Texture::changed(int x, int yFromBottom, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Turns the distance from the bottom into the box's top row: in a texture 10 high, a block 3
  // high at y = 2 starts at row 10 - 2 - 3 = 5.
  pending_ = pending_.joined({x, height_ - yFromBottom - h, w, h});
}

void Texture::apply() {
  ++version_;
  // an apply with nothing recorded follows writes this texture could not see: all of it
  applied_ = applied_.joined(pending_.empty() ? whole() : pending_);
  pending_ = {};
}

PixelBox Texture::takeAppliedChanges() {
  const PixelBox out = applied_;
  // Several applies may have gathered here since the last call, so this is the one place that
  // empties the box.
  applied_ = {};
  return out;
}

// Sizes below 1 become 1, so there is at least one pixel. width_ and height_ are declared before
// pixels_ and so are ready when its length is computed.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), packArgb(fill)) {}

std::shared_ptr<Texture> Texture::fromSprite(std::string_view sprite, int width, int height) {
  SpriteLibrary& lib = SpriteLibrary::shared();
  const SpriteInfo* info = lib.info(sprite);
  if (!info) return nullptr;
  if (width <= 0 || height <= 0) {
    width = info->pixelWidth;
    height = info->pixelHeight;
  }
  SDL_Surface* s = lib.rasterise(sprite, width, height);
  if (!s) return nullptr;
  auto tex = std::make_shared<Texture>(s->w, s->h);
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!conv) {
    log::error("Sprite '{}' could not be converted to a texture: {}", sprite, SDL_GetError());
    return nullptr;
  }
  for (int y = 0; y < conv->h; ++y) {
    // The pitch is in bytes and may be longer than a row's pixels, so source rows are stepped by
    // it, while pixels_ has no padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) + y * conv->pitch);
    std::copy(row, row + conv->w, tex->pixels_.begin() + static_cast<std::ptrdiff_t>(y) * conv->w);
  }
  SDL_FreeSurface(conv);
  return tex;
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  return unpackArgb(pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x]);
}

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x] = packArgb(c);
  changed(x, y, 1, 1);
}

void Texture::fill(int x, int y, int w, int h, Color c) {
  const std::uint32_t p = packArgb(c);
  // Clips to the texture: x = -2 with w = 5 leaves columns 0 to 2. A block wholly outside gives an
  // empty range, which changed() ignores.
  const int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<std::size_t>(height_ - 1 - yy) * width_ + xx] = p;
  changed(x0, y0, x1 - x0, y1 - y0);
}

void Texture::copyFrom(const Texture& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  // what can change: the block clipped to this texture
  const int x0 = std::max(0, dstX), y0 = std::max(0, dstY), x1 = std::min(width_, dstX + w), y1 = std::min(height_, dstY + h);
  // The box ignores the source's edges, so it may cover pixels the loop skips, but it misses none
  // that it writes.
  changed(x0, y0, x1 - x0, y1 - y0);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      const int sx = srcX + xx, sy = srcY + yy, dx = dstX + xx, dy = dstY + yy;
      if (sx < 0 || sy < 0 || sx >= src.width_ || sy >= src.height_) continue;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      pixels_[static_cast<std::size_t>(height_ - 1 - dy) * width_ + dx] =
          src.pixels_[static_cast<std::size_t>(src.height_ - 1 - sy) * src.width_ + sx];
    }
}

}  // namespace eng
