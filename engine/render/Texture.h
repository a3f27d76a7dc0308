#pragma once
// Texture: an image kept on the CPU whose pixels the game reads and writes (painting areas,
// cutting part of a sprite into a new one). apply() shows the changes at the next draw.
// Register it with SpriteLibrary::addTexture to draw it by name like any sprite.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture {
 public:
  /// A texture of the given size, filled with a colour.
  Texture(int width, int height, Color fill = Color::clear());
  /// The sprite rasterised at this pixel size (its natural size when 0); null when it is missing.
  static std::shared_ptr<Texture> fromSprite(std::string_view sprite, int width = 0, int height = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  /// The pixel at x, y (origin bottom left); outside the texture reads as clear.
  Color pixel(int x, int y) const;
  /// Sets one pixel; outside the texture does nothing.
  void setPixel(int x, int y, Color c);
  /// Fills a block of pixels, clipped to the texture.
  void fill(int x, int y, int w, int h, Color c);
  /// Copies a block of another texture here, clipped to both.
  void copyFrom(const Texture& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
  /// Marks the pixels changed so the next draw uploads them.
  void apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  /// Rows from the top, 0xAARRGGBB: what the renderer uploads.
  const std::vector<std::uint32_t>& argb() const { return pixels_; }
  std::vector<std::uint32_t>& argb() { return pixels_; }

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
};

/// Packs a colour to 0xAARRGGBB and back.
std::uint32_t packArgb(Color c);
Color unpackArgb(std::uint32_t p);

}  // namespace eng
