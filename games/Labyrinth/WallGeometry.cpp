/*
 * Builds each wall shape from convex pieces, an eight-sided hub plus one arm per joined side, and
 * measures how far a point is from them. buildPieces makes the unturned shape and then rotates it;
 * wallPieces keeps the results in a table by shape and quarter turn. distanceToWalls looks up the
 * pieces of nearby wall cells there and takes the smallest distance.
 */
#include "games/Labyrinth/WallGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "games/Labyrinth/MazeMetrics.h"

namespace Labyrinth {
namespace {

// Adding 4 before the last remainder brings negative angles into 0 to 3: -90 gives -1, then 3.
int quarterTurns(int rotation) { return ((rotation / 90) % 4 + 4) % 4; }

eng::Vec2 turn(eng::Vec2 p, int quarters) {
  for (int i = 0; i < quarters; ++i) p = {-p.y, p.x};
  return p;
}

// t is the nearest spot along the segment, held between its ends; a segment of no length uses a,
// which avoids dividing by zero.
float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 ab = b - a;
  float len2 = eng::Vec2::dot(ab, ab);
  float t = len2 > 0 ? std::clamp(eng::Vec2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return eng::Vec2::distance(p, a + ab * t);
}

float distanceToPolygon(eng::Vec2 p, const Polygon& poly) {
  bool inside = true;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < poly.size(); ++i) {
    eng::Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    eng::Vec2 e = b - a, d = p - a;
    // With counter-clockwise corners a negative cross product puts p to the right of this edge, so
    // outside. This holds for convex polygons only.
    if (e.x * d.y - e.y * d.x < 0) inside = false;
    best = std::min(best, distanceToSegment(p, a, b));
  }
  return inside ? 0.f : best;
}

}  // namespace

Sides joinedSides(WallSprite s) {
  switch (s) {
    case WallSprite::endWall: return {false, false, true, false};
    case WallSprite::wall: return {false, false, true, true};
    case WallSprite::corner: return {false, true, true, false};
    case WallSprite::threeWalls: return {false, true, true, true};
    case WallSprite::fullWall: return {true, true, true, true};
    case WallSprite::island: return {};
  }
  return {};
}

Sides joinedSides(WallSprite s, int rotation) {
  Sides in = joinedSides(s);
  // For endWall at 90 degrees, top alone is set; one pass moves it to left.
  Sides out = in;
  // A quarter turn counter-clockwise carries top to left, left to bottom, bottom to right, right to top.
  for (int i = 0; i < quarterTurns(rotation); ++i) out = {out.bottom, out.top, out.right, out.left};
  return out;
}

namespace {

std::vector<Polygon> buildPieces(WallSprite s, int rotation) {
  const float h = kPipeWidth / 2;
  const int q = quarterTurns(rotation);
  std::vector<Polygon> pieces;
  Polygon hub;
  // The corner radius is enlarged so that the flat sides, not the corners, lie h from the centre:
  // 0.35 / cos 22.5° is about 0.379. Starting at 22.5° turns four of those sides to face the arms.
  const float r = h / std::cos(22.5f * eng::kDegToRad);
  for (int k = 0; k < 8; ++k) {
    float a = (22.5f + 45.f * k) * eng::kDegToRad;
    hub.push_back({r * std::cos(a), r * std::sin(a)});
  }
  pieces.push_back(hub);
  const Polygon topArm{{-h, 0}, {h, 0}, {h, 0.5f}, {-h, 0.5f}};
  // Unturned sides are used here because the loop at the end turns all pieces together; using
  // `rotation` here too would turn the arms twice.
  Sides j = joinedSides(s, 0);
  auto arm = [&](int quarters) {
    Polygon p;
    for (eng::Vec2 v : topArm) p.push_back(turn(v, quarters));
    pieces.push_back(p);
  };
  if (j.top) arm(0);
  if (j.left) arm(1);
  if (j.bottom) arm(2);
  if (j.right) arm(3);
  for (Polygon& p : pieces)
    for (eng::Vec2& v : p) v = turn(v, q);
  return pieces;
}

}  // namespace

const std::vector<Polygon>& wallPieces(WallSprite s, int rotation) {
  // Six shapes in four turns, built once.
  static const auto table = [] {
    // Indexed by the enum's numeric value, so a new WallSprite needs a larger table. Being static,
    // it keeps the returned references valid.
    std::array<std::array<std::vector<Polygon>, 4>, 6> t;
    for (int k = 0; k < 6; ++k)
      for (int q = 0; q < 4; ++q) t[k][q] = buildPieces(static_cast<WallSprite>(k), q * 90);
    return t;
  }();
  return table[static_cast<std::size_t>(s)][static_cast<std::size_t>(quarterTurns(rotation))];
}

float distanceToWalls(const MazeGrid& grid, eng::Vec2 p) {
  float best = std::numeric_limits<float>::max();
  // Centres lie on whole numbers, so rounding finds the cell: x = 2.6 belongs to column 3, and
  // columns 1 to 5 are searched.
  const int cx = static_cast<int>(std::lround(p.x)), cy = static_cast<int>(std::lround(p.y));
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x) {
      if (!grid.isWall(x, y)) continue;
      const WallCell& c = grid.at(x, y);
      eng::Vec2 local = p - eng::Vec2(static_cast<float>(x), static_cast<float>(y));
      for (const Polygon& poly : wallPieces(c.sprite, c.rotation)) best = std::min(best, distanceToPolygon(local, poly));
    }
  return best;
}

}  // namespace Labyrinth
