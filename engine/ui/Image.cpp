#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

/// Where a ray from the centre of r at angle a (radians, counter-clockwise from +x) leaves r.
Vec2 rayToEdge(Rect r, float a) {
  const Vec2 c = r.center();
  const Vec2 d{std::cos(a), std::sin(a)};
  float t = 1e9f;
  if (std::abs(d.x) > 1e-6f) t = std::min(t, (r.w * 0.5f) / std::abs(d.x));
  if (std::abs(d.y) > 1e-6f) t = std::min(t, (r.h * 0.5f) / std::abs(d.y));
  return c + d * t;
}

}  // namespace

Rect Image::drawnRect(Rect screen) const {
  if (!preserveAspect) return screen;
  Vec2 natural;
  if (texture) natural = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  else if (const SpriteInfo* info = sprite.empty() ? nullptr : SpriteLibrary::shared().info(sprite))
    natural = {static_cast<float>(info->pixelWidth), static_cast<float>(info->pixelHeight)};
  if (natural.x <= 0 || natural.y <= 0 || screen.w <= 0 || screen.h <= 0) return screen;
  const float k = std::min(screen.w / natural.x, screen.h / natural.y);
  const float w = natural.x * k, h = natural.y * k;
  return {screen.x + (screen.w - w) * 0.5f, screen.y + (screen.h - h) * 0.5f, w, h};
}

void Image::draw(UiDrawContext& ctx, Rect screen) {
  const Color c = finalColor(ctx.alpha);
  if (c.a <= 0) return;
  const Rect r = drawnRect(screen);
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Texture* tex = nullptr;
  if (texture) tex = ctx.renderer.textureOf(texture);
  else if (!sprite.empty()) {
    tex = ctx.renderer.spriteTexture(sprite, r.w, r.h);
    if (!tex) return;  // a missing sprite was logged; draw nothing rather than a block
  }
  const float amount = type == ImageType::Filled ? clamp01(fillAmount) : 1.f;
  if (amount <= 0) return;

  if (type == ImageType::Simple || fillMethod != FillMethod::Radial360 || amount >= 1) {
    Rect part = r;
    UvRect uv;
    if (amount < 1 && fillMethod == FillMethod::Horizontal) {
      part.w = r.w * amount;
      if (fillOrigin == 1) part.x = r.x + r.w - part.w, uv.u0 = 1 - amount;
      else uv.u1 = amount;
    } else if (amount < 1 && fillMethod == FillMethod::Vertical) {
      part.h = r.h * amount;
      if (fillOrigin == 1) part.y = r.y + r.h - part.h, uv.v0 = 1 - amount;
      else uv.v1 = amount;
    }
    const Vec2 corners[4] = {{part.x, part.y}, {part.x + part.w, part.y}, {part.x + part.w, part.y + part.h}, {part.x, part.y + part.h}};
    ctx.painter.quad(tex, corners, uv, c, BlendMode::Normal);
    return;
  }

  // radial: a fan from the centre, sweeping from the origin side by amount of a full turn
  constexpr float kTau = 6.2831853f;
  static const float kOrigins[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom, right, top, left
  const float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
  const float sign = fillClockwise ? -1.f : 1.f;
  const float sweep = amount * kTau;
  std::vector<float> ts;  // sweep parameters in [0, sweep]
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) ts.push_back(sweep * i / kSteps);
  const float cornerAngles[4] = {std::atan2(-r.h, -r.w), std::atan2(-r.h, r.w), std::atan2(r.h, r.w), std::atan2(r.h, -r.w)};
  for (float ca : cornerAngles) {
    float t = std::fmod((ca - start) * sign + 2 * kTau, kTau);
    if (t < sweep) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  std::vector<Vec2> pts, uvs;
  const Vec2 centre = r.center();
  auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, (p.y - r.y) / r.h}; };
  for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
    const Vec2 a = rayToEdge(r, start + sign * ts[i]), b = rayToEdge(r, start + sign * ts[i + 1]);
    pts.insert(pts.end(), {centre, a, b});
    uvs.insert(uvs.end(), {uvOf(centre), uvOf(a), uvOf(b)});
  }
  ctx.painter.triangles(tex, pts, uvs, c, BlendMode::Normal);
}

}  // namespace eng
