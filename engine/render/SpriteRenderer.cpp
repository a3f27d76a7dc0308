/*
 * Works out where a sprite lies in the world: its size in local units, the transform that carries
 * its natural-size quad there, its bounds and a point test. The size is chosen in the same order
 * throughout: an explicit size with both sides above zero, else the texture's pixels over
 * kPixelsPerUnit, else the SVG's natural size. Nothing is kept between calls, so a changed field
 * counts from the next call.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace eng {

Vec2 SpriteRenderer::drawSize() const {
  if (size.x > 0 && size.y > 0) return size;
  if (texture) return {texture->width() / kPixelsPerUnit, texture->height() / kPixelsPerUnit};
  if (sprite.empty()) return {};
  const SpriteInfo* info = SpriteLibrary::shared().info(sprite);
  return info ? info->size() : Vec2{};
}

Affine SpriteRenderer::quadWorld(const SpriteInfo* info) const {
  // The quad's local space has the sprite's centre at the origin; shift for the pivot. (The
  // sizes of drawSize, with the sprite looked up once.)
  if (texture) info = nullptr;
  const Vec2 own = texture ? Vec2{texture->width() / kPixelsPerUnit, texture->height() / kPixelsPerUnit}
                           : (info ? info->size() : Vec2{});
  const Vec2 s = size.x > 0 && size.y > 0 ? size : own;
  const Vec2 natural = texture || info ? own : s;
  Affine local;
  // An explicit size becomes a scale of the natural quad: a sprite 200 pixels wide is 2 units, so
  // size.x = 3 gives 1.5. A natural side of zero keeps scale 1 instead of dividing by it.
  local.a = natural.x > 0 ? s.x / natural.x : 1;
  local.d = natural.y > 0 ? s.y / natural.y : 1;
  local.tx = (0.5f - pivot.x) * s.x;
  local.ty = (0.5f - pivot.y) * s.y;
  return transform().world() * local;
}

SpriteQuad SpriteRenderer::quad() const {
  SpriteQuad q;
  q.sprite = sprite;
  q.world = quadWorld(!texture && !sprite.empty() ? SpriteLibrary::shared().info(sprite) : nullptr);
  q.tint = color;
  q.blend = blend;
  q.sortingLayer = sortingLayer;
  q.sortingOrder = sortingOrder;
  q.depth = transform().position().z;
  q.flipX = flipX;
  q.flipY = flipY;
  return q;
}

Rect SpriteRenderer::bounds() const {
  const Vec2 s = drawSize();
  const Affine w = transform().world();
  const Vec2 o{-pivot.x * s.x, -pivot.y * s.y};
  // All four corners are needed, since under a rotation any of them can be the extreme one.
  const Vec2 pts[4] = {w.apply(o), w.apply(o + Vec2{s.x, 0}), w.apply(o + s), w.apply(o + Vec2{0, s.y})};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Vec2& p : pts) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool SpriteRenderer::containsWorld(Vec2 world) const {
  const Vec2 s = drawSize();
  if (s.x <= 0 || s.y <= 0) return false;
  // In local space the rectangle is upright, so plain comparisons do; its edges count as inside.
  const Vec2 local = transform().world().inverse().apply(world);
  const Vec2 o{-pivot.x * s.x, -pivot.y * s.y};
  return local.x >= o.x && local.x <= o.x + s.x && local.y >= o.y && local.y <= o.y + s.y;
}

}  // namespace eng
