#include "engine/render/WorldPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"

namespace eng {

WorldPass::WorldPass(Renderer& renderer, Engine& engine, Camera& camera, Painter& painter)
    : renderer_(renderer), engine_(engine), camera_(camera), painter_(painter) {
  camPos_ = camera.transform().position().xy();
  ppu_ = camera.pixelsPerUnit();
  half_ = camera.viewPixels() * 0.5f;
}

Vec2 WorldPass::toScreen(Vec2 world) const { return (world - camPos_) * ppu_ + half_; }

void WorldPass::quad(const SpriteQuad& q) {
  Item it;
  it.q = q;
  it.sequence = sequence_++;
  items_.push_back(std::move(it));
}

void WorldPass::gather() {
  walkScenes(engine_, [&](Object& o) {
    const int layer = o.layer();
    if (layer >= 0 && layer < 32 && !(camera_.cullingMask & (1u << layer))) return true;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
        if (sr->sprite.empty() && !sr->texture) continue;
        Item it;
        it.q = sr->quad();
        it.texture = sr->texture;
        it.mask = sr->maskInteraction;
        it.sequence = sequence_++;
        items_.push_back(std::move(it));
      } else if (auto* lr = dynamic_cast<LineRenderer*>(c.get())) {
        Item it;
        it.line = true;
        it.triangles = lr->triangulate();
        it.q.tint = lr->color;
        it.q.blend = lr->blend;
        it.q.sortingLayer = lr->sortingLayer;
        it.q.sortingOrder = lr->sortingOrder;
        it.q.depth = o.transform().position().z;
        it.sequence = sequence_++;
        items_.push_back(std::move(it));
      } else if (auto* m = dynamic_cast<SpriteMask*>(c.get())) {
        if (m->sprite.empty()) continue;
        const SpriteInfo* info = SpriteLibrary::shared().info(m->sprite);
        if (!info) continue;
        const Vec2 size = (m->size.x > 0 && m->size.y > 0) ? m->size : info->size();
        Affine local;
        local.tx = (0.5f - m->pivot.x) * size.x;
        local.ty = (0.5f - m->pivot.y) * size.y;
        masks_.push_back({m, o.transform().world() * local, size});
      } else if (auto* d = dynamic_cast<Drawable*>(c.get())) {
        d->collectDraws(*this);
      }
    }
    return true;
  });
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.q.sortingLayer != b.q.sortingLayer) return a.q.sortingLayer < b.q.sortingLayer;
    if (a.q.sortingOrder != b.q.sortingOrder) return a.q.sortingOrder < b.q.sortingOrder;
    if (a.q.depth != b.q.depth) return a.q.depth > b.q.depth;  // far first
    return a.sequence < b.sequence;
  });
}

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
  SDL_Texture* tex = item.texture ? renderer_.textureOf(item.texture) : renderer_.spriteTexture(item.q.sprite, px.x, px.y);
  if (!tex) return;
  UvRect uv;
  if (item.q.flipX) std::swap(uv.u0, uv.u1);
  if (item.q.flipY) std::swap(uv.v0, uv.v1);
  painter.quad(tex, corners, uv, item.q.tint, item.q.blend);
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
  SDL_Texture* scratch = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
  if (!scratch) return;
  SDL_SetRenderTarget(sdl, scratch);
  Painter p(sdl, H);
  std::vector<std::uint32_t> cover(static_cast<std::size_t>(bw) * bh), pixels(static_cast<std::size_t>(bw) * bh);

  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  for (int m : masks) {
    const Mask& mk = masks_[static_cast<std::size_t>(m)];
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

  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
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
  SDL_DestroyTexture(scratch);
  SDL_Texture* composed = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bw, bh);
  if (!composed) return;
  SDL_UpdateTexture(composed, nullptr, pixels.data(), bw * 4);
  SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(sdl, composed, nullptr, &box);
  SDL_RenderFlush(sdl);
  SDL_DestroyTexture(composed);
}

}  // namespace eng
