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

}  // namespace

std::string tubeSvg(const TubeSpec& tube, bool outline, eng::Color fill, eng::Color stripe, eng::Vec2* centre) {
  const std::vector<CurvePiece> pieces = smoothCourse(tube.course);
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
                       R"(stroke-linecap="round" stroke-linejoin="round"/>)"
                       "\n",
                       d, colour, width);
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

TubePicture tubePicture(const TubeSpec& tube) {
  TubePicture p;
  const TubeLook& look = tubeLook(tube.colour);
  const std::string svg = tubeSvg(tube, true, look.fill, look.stripe, &p.centre);
  p.sprite = eng::SpriteLibrary::shared().defineSvg("firestation/tube_", svg);
  return p;
}

TubePicture waterPicture(const TubeSpec& tube, eng::Color water) {
  TubePicture p;
  const eng::Color stripe = eng::Color::lerp(water, eng::Color::white(), 0.65f);
  const std::string svg = tubeSvg(tube, false, water, stripe, &p.centre);
  p.sprite = eng::SpriteLibrary::shared().defineSvg("firestation/water_", svg);
  return p;
}

}  // namespace FireStation
