#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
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

bool Painter::blit(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend) {
  const Vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
  const float w = ex.length(), h = ey.length();
  if (w < 0.5f || h < 0.5f) return true;
  // only rectangles: the edges at right angles and the fourth corner where it belongs
  if (std::abs(Vec2::dot(ex, ey)) > 1e-3f * w * h) return false;
  const Vec2 c2 = corners[0] + ex + ey;
  if (std::abs(c2.x - corners[2].x) > 0.05f || std::abs(c2.y - corners[2].y) > 0.05f) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  float u0 = uv.u0, u1 = uv.u1, v0 = uv.v0, v1 = uv.v1;
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) flip |= SDL_FLIP_HORIZONTAL, std::swap(u0, u1);
  if (v1 < v0) flip |= SDL_FLIP_VERTICAL, std::swap(v0, v1);
  // mirrored corners (a negative scale) are a flip of an upright rectangle
  const float cross = ex.x * ey.y - ex.y * ey.x;
  float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  if (cross < 0) {
    flip ^= SDL_FLIP_VERTICAL;
  }
  const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1 - v1) * th)),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))), std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
  const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const SDL_Color col = toSdl(tint);
  SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(texture, col.a);
  SDL_SetTextureBlendMode(texture, toSdl(blend));
  const bool upright = std::abs(std::remainder(angle, 360.f)) < 0.01f;
  if (upright && flip == SDL_FLIP_NONE) {
    // the sprite was rasterised at this size: copy it pixel for pixel, the fastest path
    const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - iw * 0.5f)), static_cast<int>(std::lround(height_ - centre.y - ih * 0.5f)), iw, ih};
    SDL_RenderCopy(r_, texture, &src, &dst);
  } else {
    const SDL_FRect dst{centre.x - w * 0.5f, static_cast<float>(height_) - centre.y - h * 0.5f, w, h};
    SDL_RenderCopyExF(r_, texture, &src, &dst, -angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void Painter::quad(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend) {
  if (tint.a <= 0.f) return;
  if (texture && blit(texture, corners, uv, tint, blend)) return;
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
