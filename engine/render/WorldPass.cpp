#include "engine/render/WorldPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"

namespace eng {

WorldPass::WorldPass(Renderer& renderer, Engine& engine, Camera& camera, Painter& painter, WorldView& view)
    : renderer_(renderer), engine_(engine), camera_(camera), painter_(painter), view_(view), items_(view.items), masks_(view.masks) {
  camPos_ = camera.transform().position().xy();
  ppu_ = camera.pixelsPerUnit();
  half_ = camera.viewPixels() * 0.5f;
}

Vec2 WorldPass::toScreen(Vec2 world) const { return (world - camPos_) * ppu_ + half_; }

void WorldPass::gather() { engine_.service<WorldRegistry>().collect(camera_, view_); }

bool WorldPass::screenCorners(const Item& item, Vec2 out[4], Vec2& naturalPixels) const {
  Vec2 natural;
  if (item.texture) {
    natural = {item.texture->width() / kPixelsPerUnit, item.texture->height() / kPixelsPerUnit};
  } else {
    const SpriteInfo* info = SpriteLibrary::shared().info(item.q.sprite);
    if (!info) return false;
    natural = info->size();
  }
  const Vec2 h = natural * 0.5f;
  const Affine& w = item.q.world;
  const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  for (int i = 0; i < 4; ++i) out[i] = toScreen(w.apply(local[i]));
  naturalPixels = {std::hypot(w.a, w.b) * natural.x * ppu_, std::hypot(w.c, w.d) * natural.y * ppu_};
  return true;
}

void WorldPass::drawItem(const Item& item, Painter& painter) {
  if (item.line) {
    std::vector<Vec2> pts;
    pts.reserve(item.triangles.size());
    for (Vec2 p : item.triangles) pts.push_back(toScreen(p));
    painter.triangles(nullptr, pts, {}, item.q.tint, item.q.blend);
    return;
  }
  Vec2 corners[4], px;
  if (!screenCorners(item, corners, px)) return;
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x); x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y); y1 = std::max(y1, c.y);
  }
  if (x1 < 0 || y1 < 0 || x0 > half_.x * 2 || y0 > half_.y * 2) return;  // off the view
  if (!item.texture && !item.q.flipX && !item.q.flipY && drawTurned(item, corners, painter)) return;
  SDL_Texture* tex = item.texture ? renderer_.textureOf(item.texture) : renderer_.spriteTexture(item.q.sprite, px.x, px.y);
  if (!tex) return;
  UvRect uv;
  if (item.q.flipX) std::swap(uv.u0, uv.u1);
  if (item.q.flipY) std::swap(uv.v0, uv.v1);
  painter.quad(tex, corners, uv, item.q.tint, item.q.blend);
}

bool WorldPass::drawTurned(const Item& item, const Vec2 corners[4], Painter& painter) {
  const Vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
  const float w = ex.length(), h = ey.length();
  if (w < 1 || h < 1) return false;
  if (std::abs(Vec2::dot(ex, ey)) > 1e-3f * w * h || ex.x * ey.y - ex.y * ey.x <= 0) return false;  // sheared or mirrored
  const float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  if (std::abs(std::remainder(angle, 360.f)) < 0.01f) return false;  // upright: the plain path
  int tw = 0, th = 0;
  SDL_Texture* tex = renderer_.turnedSpriteTexture(item.q.sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)),
                                                   angle, tw, th);
  if (!tex || tw <= 0 || th <= 0) return false;
  const Vec2 c = (corners[0] + corners[2]) * 0.5f, half{tw * 0.5f, th * 0.5f};
  const Vec2 box[4] = {c - half, {c.x + half.x, c.y - half.y}, c + half, {c.x - half.x, c.y + half.y}};
  painter.quad(tex, box, {}, item.q.tint, item.q.blend);
  return true;
}

std::vector<int> WorldPass::masksFor(const Item& item) const {
  std::vector<int> out;
  for (std::size_t i = 0; i < masks_.size(); ++i)
    if (masks_[i].mask->affects(item.q.sortingLayer, item.q.sortingOrder)) out.push_back(static_cast<int>(i));
  return out;
}

void WorldPass::draw() {
  std::size_t i = 0;
  while (i < items_.size()) {
    const Item& it = items_[i];
    if (it.mask == MaskInteraction::None) {
      drawItem(it, painter_);
      ++i;
      continue;
    }
    // a run of neighbours clipped by the same masks the same way is composed at once
    const std::vector<int> set = masksFor(it);
    std::size_t j = i + 1;
    while (j < items_.size() && items_[j].mask == it.mask && masksFor(items_[j]) == set) ++j;
    drawMasked(i, j, set, it.mask == MaskInteraction::VisibleInsideMask);
    i = j;
  }
}

void WorldPass::drawMasked(std::size_t begin, std::size_t end, const std::vector<int>& masks, bool inside) {
  if (masks.empty()) {
    if (!inside)
      for (std::size_t k = begin; k < end; ++k) drawItem(items_[k], painter_);
    return;  // inside no mask at all: nothing shows
  }
  SDL_Renderer* sdl = painter_.sdl();
  const int W = static_cast<int>(half_.x * 2), H = static_cast<int>(half_.y * 2);
  // the pixels the run can touch
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (std::size_t k = begin; k < end; ++k) {
    const Item& it = items_[k];
    auto grow = [&](Vec2 p) { x0 = std::min(x0, p.x); x1 = std::max(x1, p.x); y0 = std::min(y0, p.y); y1 = std::max(y1, p.y); };
    if (it.line) {
      for (Vec2 p : it.triangles) grow(toScreen(p));
    } else {
      Vec2 c[4], px;
      if (screenCorners(it, c, px))
        for (Vec2 p : c) grow(p);
    }
  }
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int ix1 = std::min(W, static_cast<int>(std::ceil(x1))), iy1 = std::min(H, static_cast<int>(std::ceil(y1)));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  const int bw = ix1 - ix0, bh = iy1 - iy0;
  const SDL_Rect box{ix0, H - iy1, bw, bh};

  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  SDL_Texture* scratch = renderer_.scratchTarget(W, H);
  if (!scratch) return;
  SDL_SetRenderTarget(sdl, scratch);
  Painter p(sdl, H);
  auto clearBox = [&] {  // only the box is read back, so only the box is cleared
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(sdl, &box);
  };
  std::vector<std::uint32_t> cover(static_cast<std::size_t>(bw) * bh), pixels(static_cast<std::size_t>(bw) * bh);

  clearBox();
  for (int m : masks) {
    const WorldMask& mk = masks_[static_cast<std::size_t>(m)];
    Item shape;
    shape.q.sprite = mk.mask->sprite;
    const SpriteInfo* info = SpriteLibrary::shared().info(mk.mask->sprite);
    Affine scale;
    if (info && info->size().x > 0 && info->size().y > 0) {
      scale.a = mk.size.x / info->size().x;
      scale.d = mk.size.y / info->size().y;
    }
    shape.q.world = mk.world * scale;
    drawItem(shape, p);
  }
  SDL_RenderReadPixels(sdl, &box, SDL_PIXELFORMAT_ARGB8888, cover.data(), bw * 4);

  clearBox();
  for (std::size_t k = begin; k < end; ++k) drawItem(items_[k], p);
  SDL_RenderReadPixels(sdl, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), bw * 4);

  const float cutoff = masks_[static_cast<std::size_t>(masks.front())].mask->alphaCutoff * 255.f;
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    const std::uint32_t px = pixels[k];
    std::uint32_t a = px >> 24;
    if (a == 0) continue;
    const bool covered = static_cast<float>(cover[k] >> 24) > cutoff;
    if (covered != inside) {
      pixels[k] = 0;
      continue;
    }
    // drawn over clear, the colour was weighted by alpha: undo it for the final blend
    auto un = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    pixels[k] = a << 24 | un((px >> 16) & 0xff) << 16 | un((px >> 8) & 0xff) << 8 | un(px & 0xff);
  }
  SDL_SetRenderTarget(sdl, previous);
  SDL_Texture* composed = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bw, bh);
  if (!composed) return;
  SDL_UpdateTexture(composed, nullptr, pixels.data(), bw * 4);
  SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(sdl, composed, nullptr, &box);
  SDL_RenderFlush(sdl);
  SDL_DestroyTexture(composed);
}

}  // namespace eng
