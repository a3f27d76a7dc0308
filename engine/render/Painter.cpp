#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_BlendMode toSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

void Painter::quad(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend) {
  if (tint.a <= 0.f) return;
  const SDL_Color col = toSdl(tint);
  const float h = static_cast<float>(height_);
  const Vec2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    // texture rows run top down, so v = 0 is the top of the image
    v[i].position = {corners[i].x, h - corners[i].y};
    v[i].color = col;
    v[i].tex_coord = {uvs[i].x, 1.f - uvs[i].y};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) SDL_SetTextureBlendMode(texture, toSdl(blend));
  else SDL_SetRenderDrawBlendMode(r_, toSdl(blend));
  SDL_RenderGeometry(r_, texture, v, 4, indices, 6);
}

void Painter::triangles(SDL_Texture* texture, std::span<const Vec2> points, std::span<const Vec2> uvs, Color tint,
                        BlendMode blend) {
  if (tint.a <= 0.f || points.size() < 3) return;
  const SDL_Color col = toSdl(tint);
  const float h = static_cast<float>(height_);
  std::vector<SDL_Vertex> v(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    v[i].position = {points[i].x, h - points[i].y};
    v[i].color = col;
    const Vec2 t = i < uvs.size() ? uvs[i] : Vec2{};
    v[i].tex_coord = {t.x, 1.f - t.y};
  }
  if (texture) SDL_SetTextureBlendMode(texture, toSdl(blend));
  else SDL_SetRenderDrawBlendMode(r_, toSdl(blend));
  SDL_RenderGeometry(r_, texture, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

void Painter::fillRect(Rect r, Color c) {
  const SDL_Color col = toSdl(c);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
  SDL_FRect fr{r.x, static_cast<float>(height_) - r.y - r.h, r.w, r.h};
  SDL_RenderFillRectF(r_, &fr);
}

void Painter::setClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  const int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->w));
  const int y0 = static_cast<int>(std::floor(r->y)), y1 = static_cast<int>(std::ceil(r->y + r->h));
  SDL_Rect sr{x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (sr.w == 0 || sr.h == 0) sr = {-10, -10, 1, 1};  // an empty clip still hides everything
  SDL_RenderSetClipRect(r_, &sr);
}

}  // namespace eng
