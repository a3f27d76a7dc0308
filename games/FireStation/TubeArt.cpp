#include "games/FireStation/TubeArt.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/SpriteLibrary.h"
#include "games/FireStation/StationLayout.h"
#include "games/FireStation/TangleFile.h"
#include "games/FireStation/TangleGeometry.h"

namespace FireStation {
namespace {

namespace L = layout;

constexpr float kPx = eng::kPixelsPerUnit;
constexpr const char* kInk = "#2E3A46";

std::string hex(eng::Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

/// The part of a piece between two of its parameters, as a piece of its own (de Casteljau).
CurvePiece partOf(const CurvePiece& c, float t0, float t1) {
  auto left = [](const CurvePiece& p, float t) {  // the piece from 0 to t
    const eng::Vec2 ab = eng::Vec2::lerp(p.a, p.c1, t), bc = eng::Vec2::lerp(p.c1, p.c2, t), cd = eng::Vec2::lerp(p.c2, p.b, t);
    const eng::Vec2 abc = eng::Vec2::lerp(ab, bc, t), bcd = eng::Vec2::lerp(bc, cd, t);
    return CurvePiece{p.a, ab, abc, eng::Vec2::lerp(abc, bcd, t)};
  };
  auto right = [](const CurvePiece& p, float t) {  // the piece from t to 1
    const eng::Vec2 ab = eng::Vec2::lerp(p.a, p.c1, t), bc = eng::Vec2::lerp(p.c1, p.c2, t), cd = eng::Vec2::lerp(p.c2, p.b, t);
    const eng::Vec2 abc = eng::Vec2::lerp(ab, bc, t), bcd = eng::Vec2::lerp(bc, cd, t);
    return CurvePiece{eng::Vec2::lerp(abc, bcd, t), bcd, cd, p.b};
  };
  const CurvePiece upTo = left(c, t1);
  return t1 > 0 ? right(upTo, t0 / t1) : upTo;
}

/// The course cut into `count` stretches of equal length along it, each running `overlap`
/// into the next so that no seam shows between them.
std::vector<std::vector<CurvePiece>> stretches(const std::vector<CurvePiece>& pieces, int count, float overlap) {
  constexpr int kSteps = 16;
  struct Mark {
    float along;
    std::size_t piece;
    float t;
  };
  std::vector<Mark> marks = {{0, 0, 0}};
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (int s = 1; s <= kSteps; ++s) {
      const float t = static_cast<float>(s) / kSteps;
      const float d = eng::Vec2::distance(pieces[i].at(t), pieces[i].at(t - 1.f / kSteps));
      marks.push_back({marks.back().along + d, i, t});
    }
  // where a length along the course falls: a piece and a parameter in it
  auto place = [&](float along) {
    std::size_t k = 1;
    while (k + 1 < marks.size() && marks[k].along < along) ++k;
    const Mark &a = marks[k - 1], &b = marks[k];
    const float f = b.along > a.along ? std::clamp((along - a.along) / (b.along - a.along), 0.f, 1.f) : 0.f;
    const float ta = a.piece == b.piece ? a.t : 0.f;
    return std::pair<std::size_t, float>{b.piece, ta + (b.t - ta) * f};
  };
  std::vector<std::vector<CurvePiece>> out;
  const float total = marks.back().along;
  for (int k = 0; k < count; ++k) {
    auto [p0, t0] = place(total * static_cast<float>(k) / static_cast<float>(count));
    auto [p1, t1] = place(std::min(total, total * static_cast<float>(k + 1) / static_cast<float>(count) + overlap));
    std::vector<CurvePiece> stretch;
    for (std::size_t p = p0; p <= p1 && p < pieces.size(); ++p)
      stretch.push_back(partOf(pieces[p], p == p0 ? t0 : 0.f, p == p1 ? t1 : 1.f));
    out.push_back(std::move(stretch));
  }
  return out;
}

/// The SVG text of curve pieces drawn with the given strokes, in a box around them; the ends
/// round, or cut square (stretches of water that meet end to end).
std::string piecesSvg(const std::vector<CurvePiece>& pieces, bool outline, eng::Color fill, eng::Color stripe,
                      eng::Vec2* centre, bool roundEnds = true) {
  const std::vector<eng::Vec2> line = sampleCourse(pieces);
  if (line.empty()) return {};
  // The box around the curve in whole pixels, with room for the outline and its round caps.
  const float pad = L::kTubeWidth / 2 + L::kOutlineWidth + 0.04f;
  float x0 = line[0].x, x1 = x0, y0 = line[0].y, y1 = y0;
  for (eng::Vec2 p : line) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor((x0 - pad) * kPx)), right = static_cast<int>(std::ceil((x1 + pad) * kPx));
  const int bottom = static_cast<int>(std::floor((y0 - pad) * kPx)), top = static_cast<int>(std::ceil((y1 + pad) * kPx));
  if (centre) *centre = {(left + right) / 2.f / kPx, (bottom + top) / 2.f / kPx};
  auto px = [&](eng::Vec2 p) { return fmt::format("{:.1f} {:.1f}", p.x * kPx - left, top - p.y * kPx); };

  std::string d = fmt::format("M{}", px(pieces.front().a));
  for (const CurvePiece& c : pieces) d += fmt::format(" C{} {} {}", px(c.c1), px(c.c2), px(c.b));
  const auto stroke = [&](const std::string& colour, float width) {
    return fmt::format(R"(  <path d="{}" fill="none" stroke="{}" stroke-width="{:.0f}" )"
                       R"(stroke-linecap="{}" stroke-linejoin="round"/>)"
                       "\n",
                       d, colour, width, roundEnds ? "round" : "butt");
  };
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                                "\n",
                                right - left, top - bottom);
  if (outline) svg += stroke(kInk, (L::kTubeWidth + 2 * L::kOutlineWidth) * kPx);
  svg += stroke(hex(fill), L::kTubeWidth * kPx);
  svg += stroke(hex(stripe), L::kTubeWidth * 0.24f * kPx);
  svg += "</svg>\n";
  return svg;
}

}  // namespace

std::string tubeSvg(const TubeSpec& tube, bool outline, eng::Color fill, eng::Color stripe, eng::Vec2* centre) {
  return piecesSvg(smoothCourse(tube.course), outline, fill, stripe, centre);
}

TubePicture tubePicture(const TubeSpec& tube) {
  TubePicture p;
  const TubeLook& look = tubeLook(tube.colour);
  const std::string svg = tubeSvg(tube, true, look.fill, look.stripe, &p.centre);
  p.sprite = eng::SpriteLibrary::shared().defineSvg("firestation/tube_", svg);
  return p;
}

std::vector<TubePicture> waterPictures(const TubeSpec& tube, eng::Color water, int count) {
  std::vector<TubePicture> out;
  const eng::Color stripe = eng::Color::lerp(water, eng::Color::white(), 0.65f);
  for (const std::vector<CurvePiece>& stretch : stretches(smoothCourse(tube.course), std::max(count, 1), 0.03f)) {
    TubePicture p;
    const std::string svg = piecesSvg(stretch, false, water, stripe, &p.centre, false);
    p.sprite = svg.empty() ? std::string() : eng::SpriteLibrary::shared().defineSvg("firestation/water_", svg);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace FireStation
