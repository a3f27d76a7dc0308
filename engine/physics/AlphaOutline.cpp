/*
 * Turns an image's alpha into polygons a collider can use. loadSpriteAlpha() fills a mask with one
 * byte per pixel, and trace() collects the pixel sides between solid and empty, chains them into
 * loops, keeps the outer ones and simplifies them. The mask has its top row first while the
 * outlines have y up, so trace() flips y as it goes.
 */
#include "engine/physics/AlphaOutline.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/PolygonSplit.h"

namespace eng::outline {
namespace {
// A pixel corner on the integer grid. Exact comparison lets loops close without a tolerance, and
// the ordering makes it a map key.
struct Corner {
  int x, y;
  bool operator<(const Corner& o) const { return x != o.x ? x < o.x : y < o.y; }
  bool operator==(const Corner& o) const = default;
};
}  // namespace

std::vector<std::vector<Vec2>> trace(const AlphaMask& mask, std::uint8_t threshold, float tolerance) {
  // Every boundary edge of a solid pixel, directed so the solid side is on its left (in y-up
  // coordinates), then linked into closed loops. Outer loops run counter-clockwise.
  std::multimap<Corner, Corner> edges;
  const int h = mask.height;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.solid(x, y, threshold)) continue;
      const int top = h - y, bottom = h - y - 1;  // the pixel spans [x, x+1] x [bottom, top]
      // Pixels outside the image count as empty, so regions at the border are closed too. A lone
      // pixel in a 1 by 1 image gives (0,0), (1,0), (1,1), (0,1) and back.
      if (!mask.solid(x, y + 1, threshold)) edges.insert({{x, bottom}, {x + 1, bottom}});
      if (!mask.solid(x + 1, y, threshold)) edges.insert({{x + 1, bottom}, {x + 1, top}});
      if (!mask.solid(x, y - 1, threshold)) edges.insert({{x + 1, top}, {x, top}});
      if (!mask.solid(x - 1, y, threshold)) edges.insert({{x, top}, {x, bottom}});
    }
  std::vector<std::vector<Vec2>> out;
  while (!edges.empty()) {
    auto it = edges.begin();
    const Corner start = it->first;
    Corner at = it->second;
    edges.erase(it);
    std::vector<Vec2> loop{{static_cast<float>(start.x), static_cast<float>(start.y)}};
    while (!(at == start)) {
      loop.push_back({static_cast<float>(at.x), static_cast<float>(at.y)});
      // Two solid pixels that touch only at a corner give that corner two outgoing edges. Either
      // may be taken; the other stays in the map for later.
      auto next = edges.find(at);
      if (next == edges.end()) break;
      at = next->second;
      edges.erase(next);
    }
    // With the solid side on the left, the border of a hole runs clockwise and its signed area is
    // negative.
    if (loop.size() < 3 || polygon::signedArea2(loop) <= 0) continue;  // a hole or a scrap
    std::vector<Vec2> simple = polygon::clean(polygon::simplifyClosed(loop, tolerance));
    if (simple.size() >= 3) out.push_back(std::move(simple));
  }
  return out;
}

bool loadSpriteAlpha(const std::string& sprite, AlphaMask& out) {
  const std::string relative = "art/" + sprite + ".svg";
  const auto path = resources::find(relative);
  if (!path) {
    log::error("Physics: sprite '{}' has no file {} for its outline", sprite, relative);
    return false;
  }
  SDL_Surface* loaded = IMG_Load(path->string().c_str());
  if (!loaded) {
    log::error("Physics: could not read {} for its outline: {}", path->string(), IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log::error("Physics: could not convert {}: {}", path->string(), SDL_GetError());
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.alpha.assign(static_cast<std::size_t>(rgba->w * rgba->h), 0);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are pitch bytes apart, which can be more than four times the width.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    // RGBA32 fixes the byte order in memory on any platform, so alpha is the fourth byte.
    for (int x = 0; x < rgba->w; ++x) out.alpha[static_cast<std::size_t>(y * rgba->w + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace eng::outline
