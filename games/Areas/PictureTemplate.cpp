/*
 * Turns a picture's areas into an object template, with the geometry worked out before the
 * template is returned. pictureTemplate has areaArt measure each area and define its two SVG
 * sprites, then keeps the results in lists that the template's closure shares. When the closure
 * runs, it builds the area objects, then the line work, then the hint layer. Positions go through
 * toWorld, which moves the origin, scales and flips y.
 */
#include "games/Areas/PictureTemplate.h"

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Areas/Dots.h"
#include "games/Areas/Layout.h"
#include "games/Areas/Painter.h"

namespace Areas {
namespace {

constexpr float kPixelsPerUnit = 100;
/// Room round an outline's box for half the outline's stroke.
constexpr float kPad = 4;
constexpr const char* kInk = "#2E3A46";
// Half the stroke, 3 pixels, falls outside the path, so it has to stay within kPad's 4 or the edge
// of the SVG box cuts it off.
constexpr int kOutlineWidth = 6;

/// What a template needs of one area, worked out once when the scene is built.
struct AreaArt {
  std::string name, fill, outline;
  eng::Vec2 centre;                ///< the box's middle, in the picture's local world units
  std::vector<eng::Vec2> collider;  ///< the outline round the centre, world units
  eng::Vec2 spot;                  ///< the hint spot round the centre, world units
  // Index into the spec's palette; it reaches the Painter as correctColor.
  int colour = 0;
};

/// A point in picture pixels (y down) as world units (y up) from `origin`.
eng::Vec2 toWorld(eng::Vec2 pixel, eng::Vec2 origin) {
  // From origin (400, 300), pixel (500, 250) becomes (1, 0.5).
  return {(pixel.x - origin.x) / kPixelsPerUnit, (origin.y - pixel.y) / kPixelsPerUnit};
}

AreaArt areaArt(const PictureSpec& spec, const AreaSpec& area) {
  // The box starts from the first point, so the outline must not be empty.
  eng::Vec2 lo = area.outline.front(), hi = area.outline.front();
  for (eng::Vec2 p : area.outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The box grows outwards to whole pixels: x from 10.3 to 52.6 gives a left edge of 10 - 4 = 6, a
  // right edge of 53 + 4 = 57 and a width of 51.
  const eng::Vec2 topLeft{std::floor(lo.x) - kPad, std::floor(lo.y) - kPad};
  const eng::Vec2 size{std::ceil(hi.x) + kPad - topLeft.x, std::ceil(hi.y) + kPad - topLeft.y};
  const eng::Vec2 middle = topLeft + size / 2;
  AreaArt art;
  art.name = area.name;
  art.colour = area.colour;
  art.centre = toWorld(middle, spec.size / 2);
  // Taken from the box's middle because the area object is placed there; the hint spot below
  // follows the same rule.
  for (eng::Vec2 p : area.outline) art.collider.push_back(toWorld(p, middle));
  art.spot = toWorld(area.spot, middle);
  auto& sprites = eng::SpriteLibrary::shared();
  art.fill = sprites.defineSvg("areas/fill_", areaSvg(area.outline, topLeft, size, true));
  art.outline = sprites.defineSvg("areas/outline_", areaSvg(area.outline, topLeft, size, false));
  return art;
}

eng::SpriteRenderer& spriteOn(eng::Object& o, const std::string& sprite, int order) {
  auto& sr = o.add<eng::SpriteRenderer>(sprite);
  sr.sortingOrder = order;
  return sr;
}

eng::Template splashTemplate() {
  return {"Splash", [](eng::Object& splash) {
            spriteOn(splash, "areas/splash", kSplashOrder);
            spriteOn(eng::Object::create("Ring", &splash), "areas/splash_ring", kSplashOrder + 1);
          }};
}

}  // namespace

std::string areaSvg(const Outline& outline, eng::Vec2 boxTopLeft, eng::Vec2 boxSize, bool fill) {
  std::string d;
  for (std::size_t i = 0; i < outline.size(); ++i)
    d += fmt::format("{}{:.1f} {:.1f}", i == 0 ? "M" : " L", outline[i].x - boxTopLeft.x, outline[i].y - boxTopLeft.y);
  d += " Z";
  const std::string paint = fill ? std::string(R"(fill="#FFFFFF")")
                                 : fmt::format(R"(fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round")", kInk, kOutlineWidth);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}"><path d="{2}" {3}/></svg>)"
                     "\n",
                     boxSize.x, boxSize.y, d, paint);
}

eng::Template pictureTemplate(const PictureSpec& spec, int index) {
  auto arts = std::make_shared<std::vector<AreaArt>>();
  for (const AreaSpec& a : spec.areas) arts->push_back(areaArt(spec, a));
  auto splashes = std::make_shared<std::vector<Dots::Splash>>();
  // These spots count from the picture's middle, as the hint layer is a child of the picture,
  // whereas AreaArt::spot counts from the area's own box.
  for (const AreaSpec& a : spec.areas)
    splashes->push_back({eng::Vec3{toWorld(a.spot, spec.size / 2), 0}, spec.palette[static_cast<std::size_t>(a.colour)].colour});
  return {spec.name, [arts, splashes, index, under = spec.under, details = spec.details](eng::Object& picture) {
            for (std::size_t i = 0; i < arts->size(); ++i) {
              const AreaArt& art = (*arts)[i];
              eng::Object& area = eng::Object::create(art.name, &picture);
              area.transform().setLocalPosition(eng::Vec3{art.centre, 0});
              // Each area takes two sorting orders, fill then outline: area 0 has kAreaOrder + 0
              // and + 1, area 2 has + 4 and + 5. Where areas overlap, the later one covers the
              // earlier.
              eng::SpriteRenderer& fill = spriteOn(area, art.fill, kAreaOrder + 2 * static_cast<int>(i));
              spriteOn(eng::Object::create("Outline", &area), art.outline, kAreaOrder + 2 * static_cast<int>(i) + 1);
              area.add<eng::PolygonCollider2D>().setPath(art.collider);
              Painter& painter = area.add<Painter>();
              painter.render = fill;
              painter.correctColor = art.colour;
              painter.owner = index;
              painter.spot = art.spot;
            }
            if (!under.empty()) spriteOn(eng::Object::create("Under", &picture), under, kUnderOrder);
            if (!details.empty()) spriteOn(eng::Object::create("Details", &picture), details, kDetailsOrder);
            // Created after everything else, because the hint layer has to be the picture's last
            // child.
            eng::Object& hint = eng::Object::create("Hint", &picture);
            Dots& dots = hint.add<Dots>();
            dots.spriteSplash = splashTemplate();
            dots.splashes = *splashes;
            dots.SpawnSplash();
          }};
}

}  // namespace Areas
