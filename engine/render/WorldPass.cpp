/*
 * Draws the world as one camera sees it: gather has the registry collect the view, then draw walks
 * the items in list order and passes triangles or quads to the painter. Neighbouring items under
 * the same masks are composed as one run, bracketed by three mask commands in the draw list. The
 * camera's position, scale and view size are read once at construction, so later camera changes
 * don't reach this pass.
 */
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
    : renderer_(renderer), engine_(engine), camera_(camera), painter_(painter), view_(view), items_(view.items), masks_(view.masks),
      screenPoints_(renderer.screenPoints_) {
  camPos_ = camera.transform().position().xy();
  ppu_ = camera.pixelsPerUnit();
  half_ = camera.viewPixels() * 0.5f;
}

// Gives pixels from the view's bottom left, with y still upwards: at 100 pixels per unit in a view
// 1920 wide, a point 1 unit right of the camera lands at x = 100 + 960 = 1060.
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
  // The order is bottom left, bottom right, top right, top left. drawTurned relies on it: corners
  // 0, 1 and 3 give the edges, 0 and 2 the centre.
  const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  for (int i = 0; i < 4; ++i) out[i] = toScreen(w.apply(local[i]));
  // The lengths of the transformed axes give the size without the rotation: 2 units scaled by 1.5
  // at 100 pixels per unit ask for 300 pixels at any angle, not for the width of the turned
  // bounding box.
  naturalPixels = {std::hypot(w.a, w.b) * natural.x * ppu_, std::hypot(w.c, w.d) * natural.y * ppu_};
  return true;
}

void WorldPass::drawItem(const Item& item) {
  if (item.line) {
    screenPoints_.clear();
    for (Vec2 p : view_.triangles(item)) screenPoints_.push_back(toScreen(p));
    painter_.triangles(nullptr, screenPoints_, {}, item.q.tint, item.q.blend);
    return;
  }
  Vec2 corners[4], px;
  if (!screenCorners(item, corners, px)) return;
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x); x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y); y1 = std::max(y1, c.y);
  }
  // Tested before a texture is asked for, so a sprite out of view costs no rasterisation.
  if (x1 < 0 || y1 < 0 || x0 > half_.x * 2 || y0 > half_.y * 2) return;  // off the view
  // Software turns a sprite best from a rasterisation turned once; the GPU turns it as it draws.
  if (!painter_.gpu() && !item.texture && !item.q.flipX && !item.q.flipY && drawTurned(item, corners)) return;
  SDL_Texture* tex = item.texture ? renderer_.textureOf(item.texture) : renderer_.spriteTexture(item.q.sprite, px.x, px.y);
  if (!tex) return;
  UvRect uv;
  if (item.q.flipX) std::swap(uv.u0, uv.u1);
  if (item.q.flipY) std::swap(uv.v0, uv.v1);
  painter_.quad(tex, corners, uv, item.q.tint, item.q.blend);
}

bool WorldPass::drawTurned(const Item& item, const Vec2 corners[4]) {
  const Vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
  const float w = ex.length(), h = ey.length();
  // Returning false sends drawItem on to the plain quad, so a sprite refused here is still tried
  // there.
  if (w < 1 || h < 1) return false;
  // Dividing the dot product by w * h would give the cosine between the edges, so the tolerance
  // doesn't depend on the sprite's size. A positive cross product means ey still lies
  // anticlockwise from ex.
  if (std::abs(Vec2::dot(ex, ey)) > 1e-3f * w * h || ex.x * ey.y - ex.y * ey.x <= 0) return false;  // sheared or mirrored
  const float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  if (std::abs(std::remainder(angle, 360.f)) < 0.01f) return false;  // upright: the plain path
  int tw = 0, th = 0;
  SDL_Texture* tex = renderer_.turnedSpriteTexture(item.q.sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)),
                                                   angle, tw, th);
  if (!tex || tw <= 0 || th <= 0) return false;
  // The rotation is already in the bitmap, so it goes into an upright box of the bitmap's own
  // size, centred on the sprite.
  const Vec2 c = (corners[0] + corners[2]) * 0.5f, half{tw * 0.5f, th * 0.5f};
  const Vec2 box[4] = {c - half, {c.x + half.x, c.y - half.y}, c + half, {c.x - half.x, c.y + half.y}};
  painter_.quad(tex, box, {}, item.q.tint, item.q.blend);
  return true;
}

bool WorldPass::sameMasks(const Item& a, const Item& b) const {
  // Compares what each mask answers, not the layers and orders themselves: for a mask over orders
  // 0 to 10, items at 3 and 7 agree, items at 3 and 12 don't.
  for (const WorldMask& m : masks_)
    if (m.mask->affects(a.q.sortingLayer, a.q.sortingOrder) != m.mask->affects(b.q.sortingLayer, b.q.sortingOrder)) return false;
  return true;
}

bool WorldPass::anyMask(const Item& item) const {
  return std::any_of(masks_.begin(), masks_.end(),
                     [&](const WorldMask& m) { return m.mask->affects(item.q.sortingLayer, item.q.sortingOrder); });
}

void WorldPass::draw() {
  std::size_t i = 0;
  while (i < items_.size()) {
    const Item& it = items_[i];
    if (it.mask == MaskInteraction::None) {
      drawItem(it);
      ++i;
      continue;
    }
    // a run of neighbours clipped by the same masks the same way is composed at once
    std::size_t j = i + 1;
    while (j < items_.size() && items_[j].mask == it.mask && sameMasks(items_[j], it)) ++j;
    // Only neighbours are joined, so the drawing order holds: with items none, inside, inside,
    // none, this call gets the range 1 to 3, its end excluded.
    drawMasked(i, j, it.mask == MaskInteraction::VisibleInsideMask);
    i = j;
  }
}

void WorldPass::drawMaskShape(const WorldMask& mk) {
  Item shape;
  shape.q.sprite = mk.sprite;
  const SpriteInfo* info = SpriteLibrary::shared().info(mk.sprite);
  Affine scale;
  // Stretches the natural quad to the mask's size: 3 units from a sprite of 2 gives 1.5. Without
  // info the scale stays 1, and screenCorners then refuses the shape.
  if (info && info->size().x > 0 && info->size().y > 0) {
    scale.a = mk.size.x / info->size().x;
    scale.d = mk.size.y / info->size().y;
  }
  shape.q.world = mk.world * scale;
  if (!painter_.gpu()) {
    drawItem(shape);  // its alpha is compared with the cutoff when the run is composed
    return;
  }
  // On the GPU the shape multiplies the content's alpha: its rasterisation is cut at the mask's
  // cutoff to fully covered or open.
  Vec2 corners[4], px;
  if (!screenCorners(shape, corners, px)) return;
  SDL_Texture* tex = renderer_.maskTexture(mk.sprite, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
                                           mk.mask->alphaCutoff);
  if (tex) painter_.quad(tex, corners, {}, Color::white(), BlendMode::Normal);
}

void WorldPass::drawMasked(std::size_t begin, std::size_t end, bool inside) {
  // The first item can answer for the whole run, because draw only joined items that the same
  // masks affect. Outside no mask, all of them are drawn unclipped.
  if (!anyMask(items_[begin])) {
    if (!inside)
      for (std::size_t k = begin; k < end; ++k) drawItem(items_[k]);
    return;  // inside no mask at all: nothing shows
  }
  const int W = static_cast<int>(half_.x * 2), H = static_cast<int>(half_.y * 2);
  // the pixels the run can touch
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // The limits start inside out, so a run of missing sprites leaves them that way and ends at the
  // empty box test below.
  for (std::size_t k = begin; k < end; ++k) {
    const Item& it = items_[k];
    auto grow = [&](Vec2 p) { x0 = std::min(x0, p.x); x1 = std::max(x1, p.x); y0 = std::min(y0, p.y); y1 = std::max(y1, p.y); };
    if (it.line) {
      for (Vec2 p : view_.triangles(it)) grow(toScreen(p));
    } else {
      Vec2 c[4], px;
      if (screenCorners(it, c, px))
        for (Vec2 p : c) grow(p);
    }
  }
  // Rounds outwards to whole pixels and clips to the view: 10.4 to 20.2 becomes 10 to 21, so
  // partly covered edge pixels are kept.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int ix1 = std::min(W, static_cast<int>(std::ceil(x1))), iy1 = std::min(H, static_cast<int>(std::ceil(y1)));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  // The rectangle's y is counted from the top, unlike the corners: with H = 1080, rows 100 to 300
  // from the bottom start at 1080 - 300 = 780 and are 200 high.
  const float box[4] = {static_cast<float>(ix0), static_cast<float>(H - iy1), static_cast<float>(ix1 - ix0), static_cast<float>(iy1 - iy0)};
  DrawList& list = painter_.list();

  // The order matters: what is drawn after MaskBegin is mask shape, what follows MaskContent is
  // the run itself, and MaskEnd closes the pair. All three carry the same box.
  std::copy(box, box + 4, list.add(DrawCommand::Kind::MaskBegin).rect);
  const SpriteMask* first = nullptr;
  for (const WorldMask& mk : masks_) {
    if (!mk.mask->affects(items_[begin].q.sortingLayer, items_[begin].q.sortingOrder)) continue;
    if (!first) first = mk.mask;
    drawMaskShape(mk);
  }
  std::copy(box, box + 4, list.add(DrawCommand::Kind::MaskContent).rect);
  for (std::size_t k = begin; k < end; ++k) drawItem(items_[k]);
  DrawCommand& close = list.add(DrawCommand::Kind::MaskEnd);
  std::copy(box, box + 4, close.rect);
  close.on = inside;
  // One cutoff closes the run, that of the first mask acting on it; 0.5 gives 127.5 and is floored
  // to 127. first can't be null here, since anyMask found a mask by the same test the loop used.
  close.cutoff = static_cast<std::uint8_t>(std::floor(std::clamp(first->alphaCutoff * 255.f, 0.f, 255.f)));
}

}  // namespace eng
