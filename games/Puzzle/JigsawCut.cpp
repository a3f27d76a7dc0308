#include "games/Puzzle/JigsawCut.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"

using eng::Vec2;

namespace Puzzle {
namespace {

// The knob, in units of its width along the edge, centred on the edge: a straight run into a
// narrow neck, a round head and out again. Three cubic curves with matching tangents.
constexpr std::array<Vec2, 10> kKnob = {{{-0.5f, 0},
                                         {-0.3f, 0},
                                         {0.016f, 0.012f},
                                         {-0.08f, 0.1f},
                                         {-0.32f, 0.32f},
                                         {0.32f, 0.32f},
                                         {0.08f, 0.1f},
                                         {-0.016f, 0.012f},
                                         {0.3f, 0},
                                         {0.5f, 0}}};
constexpr float kKnobHeight = 0.27f;  // the head's top, in the same units
constexpr int kStepsPerCurve = 10;
constexpr float kKnobOfCell = 0.9f;   // knob width: this share of the cell's shorter side

Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

JigsawCut::JigsawCut(int columns, int rows, int width, int height, eng::Random& random)
    : columns_(std::max(1, columns)), rows_(std::max(1, rows)), width_(std::max(1, width)), height_(std::max(1, height)) {
  const float cellW = static_cast<float>(width_) / static_cast<float>(columns_);
  const float cellH = static_cast<float>(height_) / static_cast<float>(rows_);
  knobUnit_ = kKnobOfCell * std::min(cellW, cellH);
  reach_ = std::ceil(kKnobHeight * knobUnit_) + 1;
  auto draw = [&](float edgeLength) {
    Knob k;
    k.side = random.range(0, 2) == 0 ? 1 : -1;
    k.scale = random.range(0.85f, 1.f);
    // the knob stays clear of the corners: it moves along at most a little of the room it leaves
    const float room = std::max(0.f, edgeLength - knobUnit_ * k.scale) / edgeLength;
    k.centre = 0.5f + random.range(-0.3f, 0.3f) * room;
    return k;
  };
  right_.resize(static_cast<std::size_t>((columns_ - 1) * rows_));
  lower_.resize(static_cast<std::size_t>(columns_ * (rows_ - 1)));
  for (Knob& k : right_) k = draw(cellH);
  for (Knob& k : lower_) k = draw(cellW);
}

float JigsawCut::lineX(int c) const { return static_cast<float>(width_) * static_cast<float>(c) / static_cast<float>(columns_); }

float JigsawCut::lineY(int r) const {
  return static_cast<float>(height_) * static_cast<float>(rows_ - r) / static_cast<float>(rows_);
}

const Knob& JigsawCut::rightKnob(int column, int row) const {
  return right_[static_cast<std::size_t>(row * (columns_ - 1) + column)];
}

const Knob& JigsawCut::lowerKnob(int column, int row) const { return lower_[static_cast<std::size_t>(row * columns_ + column)]; }

PixelRect JigsawCut::cell(int id) const {
  const int c = column(id), r = row(id);
  const int x0 = static_cast<int>(std::lround(lineX(c))), x1 = static_cast<int>(std::lround(lineX(c + 1)));
  const int y0 = static_cast<int>(std::lround(lineY(r + 1))), y1 = static_cast<int>(std::lround(lineY(r)));
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect JigsawCut::block(int id) const {
  const PixelRect c = cell(id);
  const int pad = static_cast<int>(reach_);
  const int x0 = std::max(0, c.left - pad), y0 = std::max(0, c.bottom - pad);
  const int x1 = std::min(width_, c.right() + pad), y1 = std::min(height_, c.top() + pad);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vec2> JigsawCut::edge(Vec2 a, Vec2 b, const Knob* knob, int side) const {
  std::vector<Vec2> out{a};
  if (!knob) return out;
  const Vec2 along = b - a;
  const float length = along.length();
  if (length <= 0) return out;
  const Vec2 dir = along / length;
  const Vec2 across = Vec2{-dir.y, dir.x} * static_cast<float>(side * knob->side);  // left of the way
  const float unit = knobUnit_ * knob->scale;
  const Vec2 centre = a + dir * (knob->centre * length);
  auto place = [&](Vec2 k) { return centre + dir * (k.x * unit) + across * (k.y * unit); };
  for (int curve = 0; curve < 3; ++curve) {
    const Vec2 p0 = place(kKnob[static_cast<std::size_t>(curve * 3)]), p1 = place(kKnob[static_cast<std::size_t>(curve * 3 + 1)]);
    const Vec2 p2 = place(kKnob[static_cast<std::size_t>(curve * 3 + 2)]), p3 = place(kKnob[static_cast<std::size_t>(curve * 3 + 3)]);
    if (curve == 0) out.push_back(p0);
    for (int s = 1; s <= kStepsPerCurve; ++s) out.push_back(cubic(p0, p1, p2, p3, static_cast<float>(s) / kStepsPerCurve));
  }
  return out;
}

std::vector<Vec2> JigsawCut::outline(int id) const {
  const int c = column(id), r = row(id);
  const float x0 = lineX(c), x1 = lineX(c + 1), yTop = lineY(r), yBottom = lineY(r + 1);
  // Each shared edge is made once, the same way for both its pieces (left to right, bottom to
  // top, bulging up / right for a +1 knob), and walked backwards by the piece that needs it so.
  auto shared = [&](Vec2 a, Vec2 b, const Knob* k, bool backwards) {
    // left of the way is up along a row line, right of the way is right along a column line
    std::vector<Vec2> pts = edge(a, b, k, a.y == b.y ? 1 : -1);
    pts.push_back(b);
    if (backwards) std::reverse(pts.begin(), pts.end());
    pts.pop_back();  // the far end starts the next edge
    return pts;
  };
  std::vector<Vec2> out;
  auto add = [&](const std::vector<Vec2>& pts) { out.insert(out.end(), pts.begin(), pts.end()); };
  // counter-clockwise: bottom (left to right), right (up), top (right to left), left (down)
  if (r == rows_ - 1) add({{x0, yBottom}});
  else add(shared({x0, yBottom}, {x1, yBottom}, &lowerKnob(c, r), false));
  if (c == columns_ - 1) add({{x1, yBottom}});
  else add(shared({x1, yBottom}, {x1, yTop}, &rightKnob(c, r), false));
  if (r == 0) add({{x1, yTop}});
  else add(shared({x0, yTop}, {x1, yTop}, &lowerKnob(c, r - 1), true));
  if (c == 0) add({{x0, yTop}});
  else add(shared({x0, yBottom}, {x0, yTop}, &rightKnob(c - 1, r), true));
  return out;
}

std::vector<float> coverage(const std::vector<Vec2>& polygon, PixelRect block) {
  std::vector<float> out(static_cast<std::size_t>(std::max(0, block.width) * std::max(0, block.height)), 0.f);
  if (polygon.size() < 3 || block.width <= 0 || block.height <= 0) return out;
  constexpr int kSubRows = 4;
  std::vector<float> xs;
  for (int j = 0; j < block.height; ++j) {
    float* row = out.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(block.width);
    for (int s = 0; s < kSubRows; ++s) {
      const float y = static_cast<float>(block.bottom + j) + (static_cast<float>(s) + 0.5f) / kSubRows;
      xs.clear();
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not cross this sub-row
        xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {  // inside between pairs of crossings
        const float from = std::max(xs[k] - static_cast<float>(block.left), 0.f);
        const float to = std::min(xs[k + 1] - static_cast<float>(block.left), static_cast<float>(block.width));
        if (to <= from) continue;
        const int i0 = static_cast<int>(from), i1 = std::min(block.width - 1, static_cast<int>(to));
        for (int i = i0; i <= i1; ++i) {
          const float share = std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i));
          if (share > 0) row[i] += share / kSubRows;
        }
      }
    }
  }
  return out;
}

}  // namespace Puzzle
