/*
 * Paints a glyph into a texture from a distance field. drawLane first finds the rectangle that
 * holds all strokes, then records for each pixel the distance to the nearest middle line, and
 * turns that distance into fill, ink or nothing. Because strokes share one field, crossing strokes
 * merge into one lane with no outline between them. The guide dots are blended on last, since they
 * need the finished lane beneath them.
 */
#include "games/Tracing/LaneArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "games/Tracing/Letters.h"

namespace Tracing {
namespace {

/// Keeps the points a ruler would need: drops those within `tolerance` of the line between
/// their kept neighbours (the picture needs far fewer pieces than the finger's judge).
std::vector<eng::Vec2> simplify(const std::vector<eng::Vec2>& p, float tolerance) {
  if (p.size() < 3) return p;
  std::vector<eng::Vec2> out{p.front()};
  std::size_t anchor = 0;
  for (std::size_t i = 2; i < p.size(); ++i) {
    bool fits = true;
    // All points since the anchor are tested again, because a longer chord may leave behind a
    // point that a shorter one passed.
    for (std::size_t k = anchor + 1; k < i && fits; ++k) fits = segmentDistance(p[k], p[anchor], p[i]) <= tolerance;
    if (!fits) {
      // The previous point is the farthest end that still fitted, so it is kept and the next chord
      // starts there.
      out.push_back(p[i - 1]);
      anchor = i - 1;
    }
  }
  out.push_back(p.back());
  return out;
}

// Colours carry plain alpha, not multiplied in, so the mix is divided by the resulting alpha.
// Half-opaque over half-opaque gives 0.75, with the top weighing two thirds and the lower colour
// one third. Two clear colours return early, as the division would be by zero.
eng::Color over(eng::Color top, eng::Color under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return eng::Color::clear();
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

}  // namespace

LanePicture drawLane(const Glyph& glyph, const LaneStyle& style, float ppu) {
  const float reach = style.halfWidth + style.outline;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Stroke& s : glyph.strokes)
    for (eng::Vec2 p : s.path) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  // With no points the bounds are still inside out; they collapse to the origin and the picture is
  // just the margin around it.
  if (x0 > x1) x0 = y0 = x1 = y1 = 0;
  const float margin = reach + 0.05f;
  LanePicture out;
  out.area = {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
  const int w = std::max(1, static_cast<int>(std::ceil(out.area.w * ppu)));
  const int h = std::max(1, static_cast<int>(std::ceil(out.area.h * ppu)));
  const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };
  auto toPx = [&](eng::Vec2 p) { return eng::Vec2{(p.x - out.area.x) * ppu, (p.y - out.area.y) * ppu}; };

  // Squared distance from every pixel near the strokes to the nearest middle line, in pixels.
  // Each piece of a stroke visits only the pixels of its rows that can lie within reach.
  std::vector<float> dist(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 1e18f);
  // One pixel more than the lane's outer edge, because its soft rim ends half a pixel beyond that
  // edge. By default the edge is at 57 pixels, the rim ends at 57.5 and the search at 58.
  const float reachPx = reach * ppu + 1, reach2 = reachPx * reachPx;
  for (const Stroke& s : glyph.strokes) {
    // The tolerance is a quarter of a pixel in world units.
    std::vector<eng::Vec2> line = simplify(s.path, 0.25f / ppu);
    for (eng::Vec2& p : line) p = toPx(p);
    // A stroke of one point becomes a piece of no length, which draws a round spot.
    if (line.size() == 1) line.push_back(line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
      const eng::Vec2 a = line[i - 1], ab = line[i] - a;
      const float len2 = eng::Vec2::dot(ab, ab);
      const int py0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, line[i].y) - reachPx)));
      const int py1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(a.y, line[i].y) + reachPx)));
      const float xmin = std::min(a.x, line[i].x) - reachPx, xmax = std::max(a.x, line[i].x) + reachPx;
      for (int y = py0; y <= py1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The row meets the band around the piece's line between these x (a level piece: all of it).
        float x0 = xmin, x1 = xmax;
        if (std::fabs(ab.y) > 1e-3f) {
          // A slanted band cuts a row wider than its own half width, by length over height. At 45
          // degrees that factor is about 1.41, so 58 pixels become about 82 to each side of the
          // line.
          const float len = std::sqrt(len2), halfSpan = reachPx * len / std::fabs(ab.y);
          const float cx = a.x + ab.x * (py - a.y) / ab.y;
          x0 = std::max(x0, cx - halfSpan);
          x1 = std::min(x1, cx + halfSpan);
        }
        const int px0 = std::max(0, static_cast<int>(std::floor(x0))), px1 = std::min(w - 1, static_cast<int>(std::ceil(x1)));
        for (int x = px0; x <= px1; ++x) {
          const eng::Vec2 ap{static_cast<float>(x) + 0.5f - a.x, py - a.y};
          // Clamping to the piece's ends is what makes the lane's ends and joins round.
          const float t = len2 > 0 ? std::clamp(eng::Vec2::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
          const eng::Vec2 off = ap - ab * t;
          const float d2 = eng::Vec2::dot(off, off);
          if (d2 > reach2) continue;
          float& d = dist[at(x, y)];
          d = std::min(d, d2);
        }
      }
    }
  }

  // The lane: the fill gives way to the ink over one pixel, the ink to nothing over the next.
  const float inner = style.halfWidth * ppu, outer = reach * ppu;
  std::vector<eng::Color> pixels(dist.size(), eng::Color::clear());
  // Comparing squares spares the root for pixels outside the lane, including those never visited,
  // which still hold 1e18.
  const float limit2 = (outer + 0.5f) * (outer + 0.5f);
  for (std::size_t i = 0; i < dist.size(); ++i) {
    if (dist[i] > limit2) continue;
    const float d = std::sqrt(dist[i]);
    // By default the inner edge is at 50 pixels: pure fill up to 49.5, pure ink from 50.5. The ink
    // stays opaque up to 56.5 and is gone at 57.5.
    eng::Color c = eng::Color::lerp(style.fill, style.ink, std::clamp(d - inner + 0.5f, 0.f, 1.f));
    c.a = std::clamp(outer + 0.5f - d, 0.f, 1.f);
    pixels[i] = c;
  }
  // A guide dot on every pointer.
  const float dotR = style.dotRadius * ppu, ringR = (style.dotRadius + style.dotRing) * ppu;
  for (const Stroke& s : glyph.strokes)
    for (eng::Vec2 p : s.pointers) {
      const eng::Vec2 dot = toPx(p);
      // The box is clipped to the picture and padded by a pixel, since the ring's soft rim reaches
      // half a pixel past its radius.
      const int dy0 = std::max(0, static_cast<int>(dot.y - ringR - 1)), dy1 = std::min(h - 1, static_cast<int>(dot.y + ringR + 1));
      const int dx0 = std::max(0, static_cast<int>(dot.x - ringR - 1)), dx1 = std::min(w - 1, static_cast<int>(dot.x + ringR + 1));
      for (int y = dy0; y <= dy1; ++y)
        for (int x = dx0; x <= dx1; ++x) {
          const float dd = eng::Vec2::distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, dot);
          if (dd > ringR + 0.5f) continue;
          eng::Color ring = eng::Color::lerp(style.dot, style.dotRingColour, std::clamp(dd - dotR + 0.5f, 0.f, 1.f));
          ring.a = std::clamp(ringR + 0.5f - dd, 0.f, 1.f);
          // Blending, not overwriting, lets the lane show through the ring's soft rim.
          pixels[at(x, y)] = over(ring, pixels[at(x, y)]);
        }
    }

  out.texture = std::make_shared<eng::Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixels[at(x, y)].a > 0) out.texture->setPixel(x, y, pixels[at(x, y)]);
  return out;
}

}  // namespace Tracing
