/*
 * Turns a sprite, a texture or a plain colour into painter calls. draw() settles the colour, makes
 * the rectangle upright and then takes one of three ways: up to nine quads for a sliced sprite,
 * one quad for a whole or straight-edged fill, or a fan of triangles for a partial radial fill.
 * The last two work inside the rectangle from drawnRect(), while slicing stretches over the full
 * one.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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
  // t ends as the distance to whichever side the ray meets first. A direction almost parallel to a
  // pair of sides skips that pair, which avoids dividing by nearly zero. In a 200 x 100 rect,
  // angle 0 gives t = 100.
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
  // With no texture and no known sprite, natural stays unusable and the whole rectangle is
  // covered. The test also guards the divisions below.
  if (natural.x <= 0 || natural.y <= 0 || screen.w <= 0 || screen.h <= 0) return screen;
  // The smaller ratio lets both sides fit: a 200 x 100 sprite in 300 x 300 gets k = 1.5, so it
  // covers 300 x 150 with 75 free below and above.
  const float k = std::min(screen.w / natural.x, screen.h / natural.y);
  const float w = natural.x * k, h = natural.y * k;
  return {screen.x + (screen.w - w) * 0.5f, screen.y + (screen.h - h) * 0.5f, w, h};
}

void Image::drawSliced(UiDrawContext& ctx, Rect r, Color c) {
  const SpriteInfo* info = SpriteLibrary::shared().info(sprite);
  if (!info) return;
  // the whole sprite at the canvas's scale: its corners come out at their size in canvas units
  const float k = ctx.scale;
  SDL_Texture* tex = ctx.renderer.spriteTexture(sprite, info->pixelWidth * k, info->pixelHeight * k);
  if (!tex) return;
  const float nw = static_cast<float>(info->pixelWidth), nh = static_cast<float>(info->pixelHeight);
  // borders in screen pixels, shrunk together when the rect is smaller than the two of them
  float l = sliceBorder.x * k, b = sliceBorder.y * k, rr = sliceBorder.w * k, t = sliceBorder.h * k;
  // Both borders shrink by one factor, so their proportion holds: 30 and 10 in a width of 20
  // become 15 and 5, leaving no middle column.
  if (l + rr > r.w && l + rr > 0) { const float f = r.w / (l + rr); l *= f; rr *= f; }
  if (b + t > r.h && b + t > 0) { const float f = r.h / (b + t); b *= f; t *= f; }
  const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
  const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
  // Texture cuts use the unscaled border over the sprite's own size, so a corner shows the same
  // part of the sprite even when its quad was shrunk.
  const float us[4] = {0, sliceBorder.x / nw, 1 - sliceBorder.w / nw, 1};
  const float vs[4] = {0, sliceBorder.y / nh, 1 - sliceBorder.h / nh, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Skips cells under half a pixel, such as the middle ones left empty by shrunken borders.
      if (xs[i + 1] - xs[i] < 0.5f || ys[j + 1] - ys[j] < 0.5f) continue;
      const Vec2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
      ctx.painter.quad(tex, corners, {us[i], vs[j], us[i + 1], vs[j + 1]}, c, BlendMode::Normal);
    }
}

void Image::draw(UiDrawContext& ctx, Rect screen) {
  const Color c = finalColor(ctx.alpha);
  if (c.a <= 0) return;
  // a negative scale mirrors the image
  const bool mirrorX = screen.w < 0, mirrorY = screen.h < 0;
  screen = upright(screen);
  if (type == ImageType::Sliced && !sprite.empty() && !texture) {
    drawSliced(ctx, screen, c);
    return;
  }
  const Rect r = drawnRect(screen);
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Texture* tex = nullptr;
  if (texture) tex = ctx.renderer.textureOf(texture);
  else if (!sprite.empty()) {
    tex = ctx.renderer.spriteTexture(sprite, r.w, r.h);
    if (!tex) return;  // a missing sprite was logged; draw nothing rather than a block
  }
  // fillAmount counts only for the Filled type; the others are drawn whole.
  const float amount = type == ImageType::Filled ? clamp01(fillAmount) : 1.f;
  if (amount <= 0) return;

  // A full radial fill comes here too, as one quad covers it without a fan.
  if (type == ImageType::Simple || fillMethod != FillMethod::Radial360 || amount >= 1) {
    Rect part = r;
    UvRect uv;
    if (amount < 1 && fillMethod == FillMethod::Horizontal) {
      part.w = r.w * amount;
      // The quad and its texture range are cut alike, so the image is uncovered rather than
      // squeezed. At 0.25 of a 200 wide rect, origin 1 keeps the last 50 and starts u at 0.75.
      if (fillOrigin == 1) part.x = r.x + r.w - part.w, uv.u0 = 1 - amount;
      else uv.u1 = amount;
    } else if (amount < 1 && fillMethod == FillMethod::Vertical) {
      part.h = r.h * amount;
      if (fillOrigin == 1) part.y = r.y + r.h - part.h, uv.v0 = 1 - amount;
      else uv.v1 = amount;
    }
    // Reflects the part about the middle of r: a part spanning 0 to 50 of 200 moves to 150 to 200,
    // and swapping u0 and u1 flips its picture.
    if (mirrorX) part.x = 2 * r.x + r.w - part.x - part.w, std::swap(uv.u0, uv.u1);
    if (mirrorY) part.y = 2 * r.y + r.h - part.y - part.h, std::swap(uv.v0, uv.v1);
    Vec2 corners[4];
    turnedCorners(part, corners);
    ctx.painter.quad(tex, corners, uv, c, blend);
    return;
  }

  // radial: a fan from the centre, sweeping from the origin side by amount of a full turn
  constexpr float kTau = 6.2831853f;
  static const float kOrigins[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom, right, top, left
  const float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
  const float sign = fillClockwise ? -1.f : 1.f;
  const float sweep = amount * kTau;
  constexpr int kSteps = 48;
  // Room for 49 steps and 4 corners. These 53 points bound at most 52 triangles, which is what pts
  // and uvs hold, so a change to one size must reach the others.
  std::array<float, kSteps + 1 + 4> ts;  // sweep parameters in [0, sweep]: the steps and the corners passed
  std::size_t n = 0;
  for (int i = 0; i <= kSteps; ++i) ts[n++] = sweep * i / kSteps;
  // The corners' true angles are needed because a triangle spanning a corner would cut it off.
  const float cornerAngles[4] = {std::atan2(-r.h, -r.w), std::atan2(-r.h, r.w), std::atan2(r.h, r.w), std::atan2(r.h, -r.w)};
  for (float ca : cornerAngles) {
    // Turns a corner's angle into its distance along the sweep; the two added turns keep fmod's
    // input positive. Clockwise from the top, a square's top right corner gives an eighth of a
    // turn and joins only if the sweep goes further.
    float t = std::fmod((ca - start) * sign + 2 * kTau, kTau);
    if (t < sweep) ts[n++] = t;
  }
  // Each triangle joins neighbouring entries, so the corners must be sorted in among the steps.
  std::sort(ts.begin(), ts.begin() + static_cast<std::ptrdiff_t>(n));
  std::array<Vec2, 3 * (kSteps + 4)> pts, uvs;
  std::size_t m = 0;
  const Vec2 centre = r.center();
  auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, (p.y - r.y) / r.h}; };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vec2 a = rayToEdge(r, start + sign * ts[i]), b = rayToEdge(r, start + sign * ts[i + 1]);
    pts[m] = centre, pts[m + 1] = a, pts[m + 2] = b;
    uvs[m] = uvOf(centre), uvs[m + 1] = uvOf(a), uvs[m + 2] = uvOf(b);
    m += 3;
  }
  ctx.painter.triangles(tex, std::span<const Vec2>(pts.data(), m), std::span<const Vec2>(uvs.data(), m), c, blend);
}

}  // namespace eng
