/*
 * Samples one texture pixel and makes it fully opaque, or hands back the caller's fallback.
 */
#include "games/Bonding/LineColour.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Bonding {

eng::Color lineColourAt(const eng::Texture* texture, int x, int y, eng::Color fallback) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return fallback;
  // In a picture 40 pixels wide, x = 60 reads column 39.
  const int px = std::clamp(x, 0, texture->width() - 1), py = std::clamp(y, 0, texture->height() - 1);
  eng::Color c = texture->pixel(px, py);
  if (c.a < 0.5f) return fallback;
  c.a = 1;
  return c;
}

}  // namespace Bonding
