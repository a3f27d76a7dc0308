/*
 * Turns y-up pixel geometry into y-down DrawList commands; nothing is drawn here. A software quad
 * is first offered to blit, which records a copy, and falls back to two triangles when the shape
 * is no rectangle. A GPU quad always ends as triangles, snapped to whole pixels first when it is
 * upright. All flipping uses height_, so setTarget has to come before the drawing meant for that
 * target. The last recorded clip is remembered here too, and a change of target forgets it.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rounds to nearest after clamping, so 0.5 becomes 128 and values outside 0..1 cannot wrap round
// in a byte.
SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

DrawBlend toDraw(BlendMode b) { return b == BlendMode::Additive ? DrawBlend::Additive : DrawBlend::Normal; }

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// False means the quad cannot be a copy and the caller must draw triangles. True also covers a
// quad under half a pixel wide or high, which is finished with nothing recorded. Every refusal
// comes before the command is added, so none leaves a half-filled one in the list.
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
  // A source box needs a positive size, so reversed coordinates are swapped and the reversal is
  // kept as a flip.
  if (u1 < u0) flip |= SDL_FLIP_HORIZONTAL, std::swap(u0, u1);
  if (v1 < v0) flip |= SDL_FLIP_VERTICAL, std::swap(v0, v1);
  // mirrored corners (a negative scale) are a flip of an upright rectangle
  const float cross = ex.x * ey.y - ex.y * ey.x;
  const float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  // Toggled rather than set, so a mirrored quad with reversed v cancels out. A quad mirrored in x
  // has its bottom edge pointing left: the angle is 180 degrees, and with this flip that equals a
  // horizontal mirror.
  if (cross < 0) flip ^= SDL_FLIP_VERTICAL;
  DrawCommand& c = list_->add(DrawCommand::Kind::Copy);
  c.texture = texture;
  c.src[0] = static_cast<int>(std::lround(u0 * tw));
  // Rows count from the top while v counts from the bottom: v 0.5 to 1 of a 64-row texture starts
  // at row 0 and takes 32 rows.
  c.src[1] = static_cast<int>(std::lround((1 - v1) * th));
  c.src[2] = std::max(1, static_cast<int>(std::lround((u1 - u0) * tw)));
  c.src[3] = std::max(1, static_cast<int>(std::lround((v1 - v0) * th)));
  const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const SDL_Color col = toSdl(tint);
  c.color[0] = col.r, c.color[1] = col.g, c.color[2] = col.b, c.color[3] = col.a;
  c.blend = toDraw(blend);
  const bool upright = std::abs(std::remainder(angle, 360.f)) < 0.01f;
  if (upright && flip == SDL_FLIP_NONE) {
    // the sprite was rasterised at this size: copy it pixel for pixel, the fastest path
    const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    c.on = true;
    // The size is rounded before the position, so a moving sprite keeps its width; rounding both
    // edges apart could change it by a pixel.
    c.rect[0] = static_cast<float>(std::lround(centre.x - iw * 0.5f));
    c.rect[1] = static_cast<float>(std::lround(height_ - centre.y - ih * 0.5f));
    c.rect[2] = static_cast<float>(iw);
    c.rect[3] = static_cast<float>(ih);
  } else {
    c.rect[0] = centre.x - w * 0.5f;
    c.rect[1] = static_cast<float>(height_) - centre.y - h * 0.5f;
    c.rect[2] = w;
    c.rect[3] = h;
    // Flipping y reverses the sense of a turn, hence the minus; the rectangle is the unturned one
    // about the same centre.
    c.angle = -angle;
    c.flip = static_cast<std::uint8_t>(flip);
  }
  return true;
}

void Painter::quadTriangles(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend, bool merge) {
  const SDL_Color col = toSdl(tint);
  const float h = static_cast<float>(height_);
  const Vec2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  DrawVertex* v = list_->geometry(texture, toDraw(blend), 4, kQuadIndices, 6, merge);
  for (int i = 0; i < 4; ++i) {
    // texture rows run top down, so v = 0 is the top of the image
    v[i].x = corners[i].x;
    v[i].y = h - corners[i].y;
    v[i].r = col.r, v[i].g = col.g, v[i].b = col.b, v[i].a = col.a;
    v[i].u = clamp01(uvs[i].x);
    v[i].v = clamp01(1.f - uvs[i].y);
  }
}

void Painter::quad(SDL_Texture* texture, const Vec2 corners[4], UvRect uv, Color tint, BlendMode blend) {
  if (tint.a <= 0.f) return;
  if (!gpu_) {
    // Untextured quads have nothing to copy and go straight to triangles.
    if (texture && blit(texture, corners, uv, tint, blend)) return;
    quadTriangles(texture, corners, uv, tint, blend, false);
    return;
  }
  const Vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
  const float w = ex.length(), h = ey.length();
  // Untextured quads are exempt, so a thin plain one is still drawn.
  if (texture && (w < 0.5f || h < 0.5f)) return;  // as the copy of the software path
  const Vec2 c2 = corners[0] + ex + ey;
  // Positive ex.x and ey.y keep mirrored quads out, because the snapping below rebuilds the
  // corners in unmirrored order.
  const bool upright = std::abs(ex.y) <= 1e-3f * w && std::abs(ey.x) <= 1e-3f * h && ex.x > 0 && ey.y > 0 &&
                       std::abs(c2.x - corners[2].x) <= 0.05f && std::abs(c2.y - corners[2].y) <= 0.05f;
  if (!upright) {
    quadTriangles(texture, corners, uv, tint, blend, true);
    return;
  }
  // An upright quad lands on whole pixels as the software path's copy does, so a sprite
  // rasterised at this size shows its own pixels, unblurred.
  const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
  const float left = static_cast<float>(std::lround(centre.x - iw * 0.5f));
  // Rounded in y-down space and turned back, so the row matches blit's. With height 100, centre
  // 30.3 and 5 rows, 67.2 rounds to 67 and top is 33, which quadTriangles flips to 67 again.
  const float top = static_cast<float>(height_) - static_cast<float>(std::lround(height_ - centre.y - ih * 0.5f));
  const Vec2 snapped[4] = {{left, top - ih}, {left + iw, top - ih}, {left + iw, top}, {left, top}};
  quadTriangles(texture, snapped, uv, tint, blend, true);
}

void Painter::triangles(SDL_Texture* texture, std::span<const Vec2> points, std::span<const Vec2> uvs, Color tint,
                        BlendMode blend) {
  if (tint.a <= 0.f || points.size() < 3) return;
  const SDL_Color col = toSdl(tint);
  const float h = static_cast<float>(height_);
  // Leftover points that make no whole triangle are dropped: 8 points give 6 vertices.
  const auto n = static_cast<std::uint32_t>(points.size() / 3 * 3);
  DrawVertex* v = list_->geometry(texture, toDraw(blend), n, nullptr, 0, gpu_);
  for (std::uint32_t i = 0; i < n; ++i) {
    v[i].x = points[i].x;
    v[i].y = h - points[i].y;
    v[i].r = col.r, v[i].g = col.g, v[i].b = col.b, v[i].a = col.a;
    // Coordinates may be fewer than the points, or absent for plain triangles; the rest count as
    // zero.
    const Vec2 t = i < uvs.size() ? uvs[i] : Vec2{};
    // SDL refuses the whole batch when a coordinate strays past 0..1 by a rounding error
    v[i].u = clamp01(t.x);
    v[i].v = clamp01(1.f - t.y);
  }
}

void Painter::fillRect(Rect r, Color c) {
  if (gpu_) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    // Recorded as an untextured quad so it can merge with its neighbours.
    if (c.a > 0.f) quadTriangles(nullptr, corners, {}, c, BlendMode::Normal, true);
    return;
  }
  const SDL_Color col = toSdl(c);
  DrawCommand& cmd = list_->add(DrawCommand::Kind::FillRect);
  cmd.color[0] = col.r, cmd.color[1] = col.g, cmd.color[2] = col.b, cmd.color[3] = col.a;
  cmd.rect[0] = r.x;
  // The y-down box starts at the upper edge: y 10 and height 20 on a target of 100 give 70.
  cmd.rect[1] = static_cast<float>(height_) - r.y - r.h;
  cmd.rect[2] = r.w;
  cmd.rect[3] = r.h;
}

void Painter::setClip(const Rect* r) {
  float want[4] = {0, 0, 0, 0};
  if (r) {
    // Grows outward to whole pixels, so partly covered ones stay visible: x 10.4 with width 5
    // spans 10 to 16.
    const int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->w));
    const int y0 = static_cast<int>(std::floor(r->y)), y1 = static_cast<int>(std::ceil(r->y + r->h));
    SDL_Rect sr{x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (sr.w == 0 || sr.h == 0) sr = {-10, -10, 1, 1};  // an empty clip still hides everything
    want[0] = static_cast<float>(sr.x), want[1] = static_cast<float>(sr.y);
    want[2] = static_cast<float>(sr.w), want[3] = static_cast<float>(sr.h);
  }
  const bool on = r != nullptr;
  // With no clip, want is all zeros, the same state setTarget leaves, so lifting a clip that is
  // not set records nothing.
  if (on == clipOn_ && std::equal(want, want + 4, clip_)) return;
  clipOn_ = on;
  std::copy(want, want + 4, clip_);
  DrawCommand& c = list_->add(DrawCommand::Kind::Clip);
  c.on = on;
  std::copy(want, want + 4, c.rect);
}

void Painter::clear(Color b) {
  DrawCommand& c = list_->add(DrawCommand::Kind::Clear);
  // Truncates where toSdl rounds: 0.5 gives 127 here.
  c.color[0] = static_cast<std::uint8_t>(clamp01(b.r) * 255);
  c.color[1] = static_cast<std::uint8_t>(clamp01(b.g) * 255);
  c.color[2] = static_cast<std::uint8_t>(clamp01(b.b) * 255);
  c.color[3] = static_cast<std::uint8_t>(clamp01(b.a) * 255);
}

void Painter::setTarget(SDL_Texture* target, int height) {
  list_->add(DrawCommand::Kind::Target).texture = target;
  height_ = height;
  // Without this reset, asking for the previous target's clip again would pass for a repeat and
  // never be recorded.
  clipOn_ = false;  // a new target starts unclipped
  std::fill(clip_, clip_ + 4, 0.f);
}

}  // namespace eng
