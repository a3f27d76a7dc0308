#include "games/Tracing/StrokeLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Tracing {
namespace {

/// Points written closer than this are one point (an arc that starts where a line ends).
constexpr float kSamePoint = 0.01f;

/// A flattened stroke and, for each of its points, whether a pointer must stand there.
struct Flat {
  std::vector<eng::Vec2> points;
  std::vector<bool> corner;
};

eng::Vec2 onEllipse(const PathItem& a, float degrees) {
  const float r = degrees * eng::kDegToRad;
  return {a.centre.x + a.radii.x * std::cos(r), a.centre.y + a.radii.y * std::sin(r)};
}

/// The stroke as points; joins between items are marked, the first and last point too.
Flat flatten(const StrokeSource& s, float step) {
  Flat f;
  auto add = [&](eng::Vec2 p, bool join) {
    if (!f.points.empty() && eng::Vec2::distance(f.points.back(), p) < kSamePoint) {
      if (join) f.corner.back() = true;
      return;
    }
    f.points.push_back(p);
    f.corner.push_back(join);
  };
  for (const PathItem& it : s.items) {
    if (it.kind == PathItem::Point) {
      add(it.point, true);
      continue;
    }
    add(onEllipse(it, it.from), true);  // a line joins the arc when it starts elsewhere
    const float length = std::fabs(it.sweep) * eng::kDegToRad * std::max(it.radii.x, it.radii.y);
    const int n = std::max(2, static_cast<int>(std::ceil(length / step)));
    for (int k = 1; k <= n; ++k) add(onEllipse(it, it.from + it.sweep * static_cast<float>(k) / static_cast<float>(n)), k == n);
  }
  return f;
}

/// Only the joins that turn are corners; the ends of the stroke always hold a pointer.
void keepTurningCorners(Flat& f, float cornerDegrees) {
  const std::size_t n = f.points.size();
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (f.corner[i])
      f.corner[i] = angleBetween(f.points[i] - f.points[i - 1], f.points[i + 1] - f.points[i]) > cornerDegrees;
  if (n > 0) f.corner.front() = f.corner.back() = true;
}

float pathLength(const std::vector<eng::Vec2>& p, std::size_t from, std::size_t to) {
  float l = 0;
  for (std::size_t i = from + 1; i <= to; ++i) l += eng::Vec2::distance(p[i - 1], p[i]);
  return l;
}

/// The point at arc length `s` along the path from point `from`.
eng::Vec2 pointAt(const std::vector<eng::Vec2>& p, std::size_t from, float s) {
  for (std::size_t i = from + 1; i < p.size(); ++i) {
    const float d = eng::Vec2::distance(p[i - 1], p[i]);
    if (s <= d) return eng::Vec2::lerp(p[i - 1], p[i], d > 0 ? s / d : 0);
    s -= d;
  }
  return p.back();
}

}  // namespace

float angleBetween(eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 u = a.normalized(), v = b.normalized();
  if (u == eng::Vec2{} || v == eng::Vec2{}) return 0;
  return std::acos(std::clamp(eng::Vec2::dot(u, v), -1.f, 1.f)) * eng::kRadToDeg;
}

std::optional<Glyph> layoutGlyph(const GlyphSource& source, const LayoutRules& rules) {
  const std::string where = source.where();
  std::vector<Flat> flats;
  for (const StrokeSource& s : source.strokes) flats.push_back(flatten(s, rules.flatStep));

  // Scale down to fit the board and centre on the origin.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Flat& f : flats)
    for (eng::Vec2 p : f.points) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  const float scale = std::min({1.f, rules.fitWidth / std::max(x1 - x0, 1e-3f), rules.fitHeight / std::max(y1 - y0, 1e-3f)});
  const eng::Vec2 mid{(x0 + x1) / 2, (y0 + y1) / 2};
  for (Flat& f : flats)
    for (eng::Vec2& p : f.points) p = (p - mid) * scale;

  Glyph g{source.character, source.clip, {}, where};
  for (std::size_t si = 0; si < flats.size(); ++si) {
    Flat& f = flats[si];
    const int strokeNo = static_cast<int>(si) + 1;
    const int line = source.strokes[si].line;
    const float length = f.points.size() < 2 ? 0 : pathLength(f.points, 0, f.points.size() - 1);
    if (length < rules.minStrokeLength) {
      eng::log::error("Tracing: {}:{} field 'stroke {}': it is {:.2f} units long, too short to trace (at least {}); the "
                      "glyph '{}' is left out", source.file, line, strokeNo, length, rules.minStrokeLength, source.character);
      return std::nullopt;
    }
    keepTurningCorners(f, rules.cornerDegrees);

    // Pointers: every corner, and between two corners as many as the piece's length and
    // turning ask for, evenly along it. `at` keeps each pointer's distance along the stroke.
    Stroke stroke;
    stroke.path = f.points;
    std::vector<float> at;
    float walked = 0;
    std::size_t pieceStart = 0;
    stroke.pointers.push_back(f.points[0]);
    at.push_back(0);
    for (std::size_t i = 1; i < f.points.size(); ++i) {
      if (!f.corner[i]) continue;
      const float l = pathLength(f.points, pieceStart, i);
      float turn = 0;
      for (std::size_t k = pieceStart + 1; k < i; ++k) turn += angleBetween(f.points[k] - f.points[k - 1], f.points[k + 1] - f.points[k]);
      const int sections = std::max({1, static_cast<int>(std::ceil(l / rules.maxSpacing - 1e-4f)),
                                     static_cast<int>(std::ceil(turn / rules.maxTurnPerSection - 1e-4f))});
      for (int k = 1; k < sections; ++k) {
        const float s = l * static_cast<float>(k) / static_cast<float>(sections);
        stroke.pointers.push_back(pointAt(f.points, pieceStart, s));
        at.push_back(walked + s);
      }
      walked += l;
      stroke.pointers.push_back(f.points[i]);
      at.push_back(walked);
      pieceStart = i;
    }

    for (std::size_t k = 1; k < stroke.pointers.size(); ++k) {
      const float gap = eng::Vec2::distance(stroke.pointers[k - 1], stroke.pointers[k]);
      if (gap < rules.minGap) {
        // Two pointers on one spot leave the section between them with no direction to judge by.
        eng::log::error("Tracing: {}:{} field 'stroke {}': pointers {} and {} are {:.2f} apart, closer than {}, so the "
                        "section between them has no direction; the glyph '{}' is left out", source.file, line, strokeNo, k,
                        k + 1, gap, rules.minGap, source.character);
        return std::nullopt;
      }
    }
    // Every part of a section heads roughly its way, or a true trace would be turned down.
    for (std::size_t i = 1; i < f.points.size(); ++i) {
      const float s = pathLength(f.points, 0, i) - 0.5f * eng::Vec2::distance(f.points[i - 1], f.points[i]);
      const std::size_t k = static_cast<std::size_t>(std::upper_bound(at.begin(), at.end(), s) - at.begin());
      if (k == 0 || k >= at.size()) continue;
      const eng::Vec2 chord = stroke.pointers[k] - stroke.pointers[k - 1];
      const float off = angleBetween(f.points[i] - f.points[i - 1], chord);
      if (off > rules.maxDeviation) {
        eng::log::error("Tracing: {}:{} field 'stroke {}': between pointers {} and {} the stroke heads {:.0f} degrees off "
                        "the way from one to the other (at most {}); the glyph '{}' is left out", source.file, line,
                        strokeNo, k, k + 1, off, rules.maxDeviation, source.character);
        return std::nullopt;
      }
    }
    g.strokes.push_back(std::move(stroke));
  }
  return g;
}

}  // namespace Tracing
