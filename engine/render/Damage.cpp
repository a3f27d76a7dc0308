/*
 * Pairs the commands of two recorded frames by index and gathers the bounds of what differs into a
 * few rectangles, or gives up and calls the whole frame damaged. find() resets the results, cuts
 * the new list into sections by target and walks them in list order. Differences in the frame go
 * through add(), which merges rectangles; differences in a render target only mark its section and
 * make its texture fresh for the sections after it. Once whole_ is set, comparing stops.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Pixels added around a damaged primitive: filtering reaches a pixel past its edges.
constexpr int kMargin = 2;
// Past this share of the frame one whole drawing is cheaper than several clipped ones.
constexpr double kWholeShare = 0.6;

DamageRect unite(const DamageRect& a, const DamageRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Shared edges count as touching: 0 to 10 and 10 to 20 become one rectangle.
bool touch(const DamageRect& a, const DamageRect& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

}  // namespace

// Rectangles that overlap after a merge are counted twice, hence the cap at 1; a frame without
// area counts as whole.
double Damage::share() const {
  if (whole_) return 1;
  long long area = 0;
  for (const DamageRect& r : rects_) area += r.area();
  const long long all = static_cast<long long>(width_) * height_;
  return all > 0 ? std::min(1.0, static_cast<double>(area) / static_cast<double>(all)) : 1.0;
}

bool Damage::anySectionChanged() const {
  return std::any_of(sections_.begin(), sections_.end(), [](const DrawSection& s) { return s.changed; });
}

// An equal texture pointer says nothing of the pixels behind it, so changed textures are looked up
// here; untextured geometry is never fresh.
bool Damage::isFresh(SDL_Texture* t) const { return t && std::find(fresh_.begin(), fresh_.end(), t) != fresh_.end(); }

void Damage::add(DamageRect r) {
  if (whole_) return;
  // A box from 10 to 20 grows to 8 to 22 before it is cut to the frame, so something just outside
  // can still damage the edge pixels its filtering reaches.
  r = {std::max(0, r.x0 - kMargin), std::max(0, r.y0 - kMargin), std::min(width_, r.x1 + kMargin), std::min(height_, r.y1 + kMargin)};
  if (r.empty()) return;
  // merge with whatever it touches, until it touches nothing
  for (bool merged = true; merged;) {
    // The grown r may now touch a rectangle already passed over, so after a merge the search
    // starts again from the first.
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i)
      if (touch(rects_[i], r)) {
        r = unite(rects_[i], r);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
  }
  rects_.push_back(r);
  while (rects_.size() > kMaxRects) {
    // the two whose union grows the damaged area least become one
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < rects_.size(); ++i)
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        // Boxes of 10 x 10 at x 0 and x 20 have a union of 30 x 10, so joining them costs 300 -
        // 200 = 100 pixels.
        const long long growth = unite(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
        if (best < 0 || growth < best) best = growth, bi = i, bj = j;
      }
    rects_[bi] = unite(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  if (share() > kWholeShare) whole_ = true;
}

void Damage::addVertices(const DrawList& list, std::uint32_t first, std::uint32_t count) {
  // With no vertices the bounds would stay at 1e30, which does not fit an int.
  if (count == 0) return;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (std::uint32_t i = first; i < first + count; ++i) {
    const DrawVertex& v = list.vertices()[i];
    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  }
  // Rounding outward covers pixels touched in part: 10.3 to 20.1 becomes 10 to 21.
  add({static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))});
}

void Damage::addCommand(const DrawList& list, const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::Geometry) {
    addVertices(list, c.first, c.count);
    return;
  }
  add({static_cast<int>(std::floor(c.rect[0])), static_cast<int>(std::floor(c.rect[1])), static_cast<int>(std::ceil(c.rect[0] + c.rect[2])),
       static_cast<int>(std::ceil(c.rect[1] + c.rect[3]))});
}

void Damage::find(const DrawList& before, const DrawList& after, std::span<SDL_Texture* const> fresh, int width, int height) {
  whole_ = false;
  rects_.clear();
  sections_.clear();
  fresh_.assign(fresh.begin(), fresh.end());
  width_ = width;
  height_ = height;
  const auto& A = before.commands();
  const auto& B = after.commands();
  sections_.push_back({0, B.size(), nullptr, false});
  for (std::size_t i = 0; i < B.size(); ++i)
    if (B[i].kind == DrawCommand::Kind::Target) {
      sections_.back().end = i;
      sections_.push_back({i, B.size(), B[i].texture, false});
    }
  // Without equal counts an index no longer pairs a command with its predecessor. The sections
  // exist by now, but their changed marks mean nothing when whole() is true.
  if (A.size() != B.size()) {
    whole_ = true;
    return;
  }
  const auto& va = before.vertices();
  const auto& vb = after.vertices();
  const auto& ia = before.indices();
  const auto& ib = after.indices();
  for (DrawSection& s : sections_) {
    const bool offscreen = s.target != nullptr;
    bool changed = false;
    for (std::size_t i = s.begin; i < s.end && !whole_; ++i) {
      const DrawCommand& a = A[i];
      const DrawCommand& b = B[i];
      if (a.kind != b.kind) {
        whole_ = true;
        break;
      }
      switch (b.kind) {
        case DrawCommand::Kind::Target:
          if (a.texture != b.texture) whole_ = true;
          break;
        case DrawCommand::Kind::MaskBegin:
        case DrawCommand::Kind::MaskContent:
        case DrawCommand::Kind::MaskEnd:
          if (a == b) break;
          if (offscreen) changed = true;
          else addCommand(before, a), addCommand(after, b);
          break;
        case DrawCommand::Kind::Geometry: {
          // Indices are relative to their command's first vertex, so a primitive that merely sits
          // elsewhere in the vertex array still matches. The counts are tested before std::equal,
          // which needs both ranges to be equally long.
          const bool sameShape = a.texture == b.texture && a.blend == b.blend && a.count == b.count &&
                                 a.indexCount == b.indexCount && !isFresh(b.texture) &&
                                 std::equal(ia.begin() + a.index, ia.begin() + a.index + a.indexCount, ib.begin() + b.index);
          if (!sameShape) {
            if (offscreen) changed = true;
            else addCommand(before, a), addCommand(after, b);
            break;
          }
          // the same primitives: each triangle that moved damages where it was and where it is
          const std::uint32_t triangles = (b.indexCount ? b.indexCount : b.count) / 3;
          for (std::uint32_t t = 0; t < triangles && !whole_; ++t) {
            std::uint32_t k[3];
            for (int n = 0; n < 3; ++n)
              k[n] = b.indexCount ? static_cast<std::uint32_t>(ib[b.index + 3 * t + static_cast<std::uint32_t>(n)]) : 3 * t + static_cast<std::uint32_t>(n);
            // Vertices are compared in full, so a new colour or uv damages the triangle just as a
            // move does.
            if (va[a.first + k[0]] == vb[b.first + k[0]] && va[a.first + k[1]] == vb[b.first + k[1]] && va[a.first + k[2]] == vb[b.first + k[2]])
              continue;
            if (offscreen) {
              changed = true;
              break;
            }
            // Old and new places are added separately, so a sprite that jumps far can leave two
            // small rectangles instead of one spanning the gap.
            for (const auto* vs : {&va, &vb}) {
              const std::uint32_t base = vs == &va ? a.first : b.first;
              float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
              for (std::uint32_t n : k) {
                const DrawVertex& v = (*vs)[base + n];
                x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
              }
              add({static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
                   static_cast<int>(std::ceil(y1))});
            }
          }
          break;
        }
        default:  // a clear, a clip, the software path's copies: placed nowhere in particular
          if (a == b) break;
          if (offscreen) changed = true;
          else whole_ = true;
          break;
      }
      if (changed && offscreen) break;
    }
    if (whole_) return;
    if (offscreen && changed) {
      s.changed = true;
      fresh_.push_back(s.target);  // what shows this target shows something new
    }
  }
}

}  // namespace eng
