/*
 * Keeps the paint twice: as world positions grouped in zones, and as white coverage in a texture
 * that the sprite renderer tints. AddDot records a position and stamps it over the pixels already
 * there, while removing zones rebuilds the picture from the positions that are left. Both ways
 * only write pixels and raise dirty_, and lateUpdate applies them together. Before awake has made
 * the texture, dots are recorded but not drawn.
 */
#include "games/Tracing/Trail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Tracing {

void Trail::awake() {
  const int w = std::max(1, static_cast<int>(std::lround(area.w * eng::kPixelsPerUnit)));
  const int h = std::max(1, static_cast<int>(std::lround(area.h * eng::kPixelsPerUnit)));
  texture_ = std::make_shared<eng::Texture>(w, h);
  eng::SpriteRenderer* sr = renderer();
  if (!sr) sr = &object().add<eng::SpriteRenderer>();
  sr->texture = texture_;
  sr->size = {area.w, area.h};
  // Puts the object's origin at local (0, 0) of the area: x -3.5 with width 7 gives 0.5. Stamp
  // uses the same corner, so changing area after this would part the dots from the picture.
  sr->pivot = {-area.x / area.w, -area.y / area.h};
  sr->sortingOrder = sortingOrder;
  sr->color = color_;
}

eng::SpriteRenderer* Trail::renderer() const { return object().get<eng::SpriteRenderer>(); }

void Trail::NewZone(std::string name) { zones_.push_back({std::move(name), {}}); }

void Trail::AddDot(eng::Vec2 world) {
  if (zones_.empty()) NewZone("Zone");
  zones_.back().dots.push_back(world);
  Stamp(world);
}

void Trail::RemoveLastZone() {
  if (zones_.empty()) return;
  zones_.pop_back();
  Redraw();
}

void Trail::Clear() {
  zones_.clear();
  Redraw();
}

void Trail::SetColor(eng::Color c) {
  color_ = c;
  if (eng::SpriteRenderer* sr = renderer()) sr->color = c;
}

eng::Color Trail::color() const { return color_; }

std::size_t Trail::dotCount() const {
  std::size_t n = 0;
  for (const Zone& z : zones_) n += z.dots.size();
  return n;
}

// A pixel keeps only its strongest coverage, not which dots gave it, so one zone cannot be
// subtracted; everything is cleared and stamped again.
void Trail::Redraw() {
  if (!texture_) return;
  texture_->fill(0, 0, texture_->width(), texture_->height(), eng::Color::clear());
  for (const Zone& z : zones_)
    for (eng::Vec2 d : z.dots) Stamp(d);
  dirty_ = true;
}

void Trail::Stamp(eng::Vec2 world) {
  if (!texture_) return;
  // Texture pixel (0, 0) is the area's lower-left corner; pixel centres sit at half steps.
  const eng::Vec2 local = world - transform().position().xy();
  const float cx = (local.x - area.x) * eng::kPixelsPerUnit, cy = (local.y - area.y) * eng::kPixelsPerUnit;
  const float r = dotRadius * eng::kPixelsPerUnit;
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - r - 1))), y1 = std::min(texture_->height() - 1, static_cast<int>(std::ceil(cy + r + 1)));
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - cy;
    if (std::fabs(dy) > r + 0.5f) continue;
    // Half the row's width inside the outer edge, r + 0.5: with r 10 and dy 6.3 it is 8.4.
    const float half = std::sqrt(std::max(0.f, (r + 0.5f) * (r + 0.5f) - dy * dy));
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - half))), x1 = std::min(texture_->width() - 1, static_cast<int>(std::ceil(cx + half)));
    // The inside of the row is filled at once; only its two soft ends are blended pixel by pixel.
    const float inner = std::sqrt(std::max(0.f, (r - 0.5f) * (r - 0.5f) - dy * dy));
    // Pixel x spans x to x + 1, hence the -1 on the right: cx 20 and inner 7.11 fill pixels 13 to
    // 26.
    const int i0 = std::max(x0, static_cast<int>(std::ceil(cx - inner))), i1 = std::min(x1, static_cast<int>(std::floor(cx + inner)) - 1);
    if (i1 >= i0) texture_->fill(i0, y, i1 - i0 + 1, 1, eng::Color::white());
    for (int x = x0; x <= x1; ++x) {
      if (x >= i0 && x <= i1) continue;
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, dy);
      // Coverage falls from 1 at r - 0.5 to 0 at r + 0.5, so a pixel centred on the rim gets 0.5.
      const float cover = std::clamp(r + 0.5f - d, 0.f, 1.f);
      if (cover <= 0) continue;
      const eng::Color was = texture_->pixel(x, y);
      // Only a stronger coverage is written, or a dot's soft edge would cut into its neighbour's
      // solid paint.
      if (was.a < cover) texture_->setPixel(x, y, eng::Color{1, 1, 1, cover});
    }
  }
  dirty_ = true;
}

void Trail::lateUpdate() {
  if (!dirty_ || !texture_) return;
  texture_->apply();
  dirty_ = false;
}

}  // namespace Tracing
