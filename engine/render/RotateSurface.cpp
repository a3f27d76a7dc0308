/*
 * Turns a picture by walking the new surface and working out, for each of its pixels, which point
 * of the source lands there, so the turn leaves no holes. The source is first copied to 32-bit
 * ARGB, and each new colour is then blended from the four source pixels around that point. The
 * caller owns the result and frees it.
 */
#include "engine/render/RotateSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

SDL_Surface* rotateSurface(const SDL_Surface& srcIn, float degrees) {
  SDL_Surface* src = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&srcIn), SDL_PIXELFORMAT_ARGB8888, 0);
  if (!src) return nullptr;
  const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  const int sw = src->w, sh = src->h;
  // The two spare pixels leave a clear rim for the smoothed edge to fade into: a 10x4 picture at 0
  // degrees gets 12x6.
  const int dw = static_cast<int>(std::ceil(std::abs(sw * c) + std::abs(sh * s))) + 2;
  const int dh = static_cast<int>(std::ceil(std::abs(sw * s) + std::abs(sh * c))) + 2;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) {
    SDL_FreeSurface(src);
    return nullptr;
  }
  auto px = [&](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch)[x];
  };
  const float scx = sw * 0.5f, scy = sh * 0.5f, dcx = dw * 0.5f, dcy = dh * 0.5f;
  for (int y = 0; y < dh; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < dw; ++x) {
      // rows run downwards: flip to y up, turn back by the angle, flip again
      const float ux = x + 0.5f - dcx, uy = dcy - (y + 0.5f);
      // The half pixels convert between pixel centres and indices. In that 12x6 case x = 1 gives
      // ux = -4.5 and sx = -4.5 + 5 - 0.5 = 0, exactly the first source column.
      const float sx = c * ux + s * uy + scx - 0.5f, sy = scy - (-s * ux + c * uy) - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - x0, fy = sy - y0;
      float acc[4] = {0, 0, 0, 0};  // premultiplied, so clear pixels do not darken the edges
      const std::uint32_t p[4] = {px(x0, y0), px(x0 + 1, y0), px(x0, y0 + 1), px(x0 + 1, y0 + 1)};
      const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      for (int k = 0; k < 4; ++k) {
        const float al = ((p[k] >> 24) & 0xff) * w[k];
        acc[0] += al;
        acc[1] += ((p[k] >> 16) & 0xff) * al;
        acc[2] += ((p[k] >> 8) & 0xff) * al;
        acc[3] += (p[k] & 0xff) * al;
      }
      // Too faint to round up to an alpha of 1; leaving here also keeps ch from dividing by zero.
      if (acc[0] < 0.5f) {
        row[x] = 0;
        continue;
      }
      auto ch = [&](float v) { return static_cast<std::uint32_t>(std::clamp(v / acc[0] + 0.5f, 0.f, 255.f)); };
      const auto alpha = static_cast<std::uint32_t>(std::clamp(acc[0] + 0.5f, 0.f, 255.f));
      row[x] = alpha << 24 | ch(acc[1]) << 16 | ch(acc[2]) << 8 | ch(acc[3]);
    }
  }
  SDL_FreeSurface(src);
  return dst;
}

}  // namespace eng
