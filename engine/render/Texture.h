#pragma once
// Texture: an image kept on the CPU whose pixels the game reads and writes (painting areas,
// cutting part of a sprite into a new one). apply() shows the changes at the next draw; the
// renderer uploads only the rectangle that setPixel, fill and copyFrom changed since the last
// draw (all of it after a write through argb(), or an apply() with nothing recorded).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A rectangle of a texture's pixels, in rows from the top; empty when w or h is 0.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  /// The smallest box holding both.
  PixelBox joined(const PixelBox& o) const;
  bool operator==(const PixelBox&) const = default;
};

class Texture {
 public:
  /// A texture of the given size, filled with a colour.
  Texture(int width, int height, Color fill = Color::clear());
  /// The sprite rasterised at this pixel size (its natural size when 0); null when it is missing.
  static std::shared_ptr<Texture> fromSprite(std::string_view sprite, int width = 0, int height = 0);

  /// Size in pixels.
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
  void apply();
  /// Counts the applies, so uploads happen only after a change.
  std::uint64_t version() const { return version_; }
  /// The part changed by the applies since the last call, and starts afresh (the renderer's
  /// upload). The whole texture when a change could not be followed.
  PixelBox takeAppliedChanges();

  /// Rows from the top, 0xAARRGGBB: what the renderer uploads. Writing through the mutable
  /// one counts as a change of every pixel.
  const std::vector<std::uint32_t>& argb() const { return pixels_; }
  std::vector<std::uint32_t>& argb() {
    pending_ = whole();
    return pixels_;
  }

 private:
  PixelBox whole() const { return {0, 0, width_, height_}; }
  void changed(int x, int yFromBottom, int w, int h);
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
  PixelBox pending_;  // changed, not applied yet
  PixelBox applied_;  // applied, not uploaded yet
};

/// Packs a colour to 0xAARRGGBB and back.
std::uint32_t packArgb(Color c);
Color unpackArgb(std::uint32_t p);

}  // namespace eng
