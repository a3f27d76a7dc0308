#include "games/FireStation/TangleGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FireStation {
namespace {

float cross2(eng::Vec2 a, eng::Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The point where segments pq and rs cross, if they do (touching ends do not count twice:
/// the far end of each segment is left out).
bool segmentsCross(eng::Vec2 p, eng::Vec2 q, eng::Vec2 r, eng::Vec2 s, eng::Vec2& at) {
  const eng::Vec2 d1 = q - p, d2 = s - r;
  const float den = cross2(d1, d2);
  if (std::abs(den) < 1e-9f) return false;  // parallel
  const float t = cross2(r - p, d2) / den;
  const float u = cross2(r - p, d1) / den;
  if (t < 0 || t >= 1 || u < 0 || u >= 1) return false;
  at = p + d1 * t;
  return true;
}

float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 ab = b - a;
  const float len2 = eng::Vec2::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(eng::Vec2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return eng::Vec2::distance(p, a + ab * t);
}

/// For each crossing, how far along the polyline each of its points lies from it.
std::vector<std::vector<float>> alongFromCrossings(const std::vector<eng::Vec2>& line, const std::vector<Crossing>& cross) {
  std::vector<float> along(line.size(), 0);
  for (std::size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + eng::Vec2::distance(line[i - 1], line[i]);
  std::vector<std::vector<float>> out;
  for (const Crossing& c : cross) {
    float best = std::numeric_limits<float>::max(), where = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const float d = distanceToSegment(c.at, line[i], line[i + 1]);
      if (d < best) {
        best = d;
        where = along[i] + eng::Vec2::distance(line[i], c.at);
      }
    }
    std::vector<float> from(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) from[i] = std::abs(along[i] - where);
    out.push_back(std::move(from));
  }
  return out;
}

/// The nearest points of `a` come to `b`, leaving out the pairs that both lie within a
/// crossing's reach of it.
float oneWay(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b, const std::vector<std::vector<float>>& fromA,
             const std::vector<std::vector<float>>& fromB, const std::vector<float>& reach) {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j + 1 < b.size(); ++j) {
      bool atCrossing = false;
      for (std::size_t c = 0; c < reach.size() && !atCrossing; ++c)
        atCrossing = fromA[c][i] <= reach[c] && std::min(fromB[c][j], fromB[c][j + 1]) <= reach[c];
      if (!atCrossing) best = std::min(best, distanceToSegment(a[i], b[j], b[j + 1]));
    }
  return best;
}

}  // namespace

eng::Vec2 CurvePiece::at(float t) const {
  const float u = 1 - t;
  return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
}

std::vector<CurvePiece> smoothCourse(const std::vector<eng::Vec2>& points) {
  std::vector<CurvePiece> out;
  const std::size_t n = points.size();
  if (n < 2) return out;
  std::vector<eng::Vec2> tangent(n);
  for (std::size_t i = 0; i < n; ++i) {
    const eng::Vec2 prev = points[i == 0 ? 0 : i - 1], next = points[i + 1 == n ? n - 1 : i + 1];
    tangent[i] = (next - prev).normalized();
  }
  out.reserve(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float third = eng::Vec2::distance(points[i], points[i + 1]) / 3;
    out.push_back({points[i], points[i] + tangent[i] * third, points[i + 1] - tangent[i + 1] * third, points[i + 1]});
  }
  return out;
}

std::vector<eng::Vec2> sampleCourse(const std::vector<CurvePiece>& pieces, int steps) {
  std::vector<eng::Vec2> out;
  if (pieces.empty() || steps < 1) return out;
  out.reserve(pieces.size() * static_cast<std::size_t>(steps) + 1);
  out.push_back(pieces.front().a);
  for (const CurvePiece& p : pieces)
    for (int s = 1; s <= steps; ++s) out.push_back(p.at(static_cast<float>(s) / static_cast<float>(steps)));
  return out;
}

eng::Vec2 endDirection(const std::vector<eng::Vec2>& line) {
  for (std::size_t i = line.size(); i-- > 1;) {
    const eng::Vec2 d = line.back() - line[i - 1];
    if (d.length() > 1e-4f) return d.normalized();
  }
  return {};
}

std::vector<Crossing> crossings(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b) {
  std::vector<Crossing> out;
  for (std::size_t i = 0; i + 1 < a.size(); ++i)
    for (std::size_t j = 0; j + 1 < b.size(); ++j) {
      eng::Vec2 at;
      if (!segmentsCross(a[i], a[i + 1], b[j], b[j + 1], at)) continue;
      const eng::Vec2 da = (a[i + 1] - a[i]).normalized(), db = (b[j + 1] - b[j]).normalized();
      const float cosine = std::min(1.f, std::abs(eng::Vec2::dot(da, db)));
      out.push_back({at, std::acos(cosine) * eng::kRadToDeg});
    }
  return out;
}

int selfCrossings(const std::vector<eng::Vec2>& a) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < a.size(); ++i)
    for (std::size_t j = i + 2; j + 1 < a.size(); ++j) {
      eng::Vec2 at;
      if (segmentsCross(a[i], a[i + 1], a[j], a[j + 1], at)) ++n;
    }
  return n;
}

float tightestBend(const std::vector<eng::Vec2>& a, eng::Vec2* where) {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i + 1 < a.size(); ++i) {
    const eng::Vec2 p = a[i - 1], q = a[i], r = a[i + 1];
    const float twiceArea = std::abs(cross2(q - p, r - p));
    if (twiceArea < 1e-9f) continue;  // straight
    const float radius = eng::Vec2::distance(p, q) * eng::Vec2::distance(q, r) * eng::Vec2::distance(p, r) / (2 * twiceArea);
    if (radius < best) {
      best = radius;
      if (where) *where = q;
    }
  }
  return best;
}

bool foldsOntoItself(const std::vector<eng::Vec2>& a, float wanted, eng::Vec2* where) {
  std::vector<float> along(a.size(), 0);
  for (std::size_t i = 1; i < a.size(); ++i) along[i] = along[i - 1] + eng::Vec2::distance(a[i - 1], a[i]);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = i + 1; j < a.size(); ++j)
      if (along[j] - along[i] >= 1.6f * wanted && eng::Vec2::distance(a[i], a[j]) < wanted) {
        if (where) *where = a[i];
        return true;
      }
  return false;
}

float clearance(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b, const std::vector<Crossing>& cross,
                float wanted) {
  // Two tubes meeting at an angle are closer than `wanted` for a stretch on each side of their
  // crossing: as far as where they have drawn `wanted` apart, and a little more.
  std::vector<float> reach;
  for (const Crossing& c : cross) {
    const float half = std::max(std::sin(c.angle * 0.5f * eng::kDegToRad), 0.05f);
    reach.push_back(1.3f * wanted / (2 * half));
  }
  const auto fromA = alongFromCrossings(a, cross), fromB = alongFromCrossings(b, cross);
  return std::min(oneWay(a, b, fromA, fromB, reach), oneWay(b, a, fromB, fromA, reach));
}

}  // namespace FireStation
