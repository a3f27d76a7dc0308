#include "games/Build/LooseThing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Build/Layout.h"
#include "games/Build/Piece.h"

namespace Build {

eng::Vec2 fitted(const std::string& sprite, eng::Vec2 box) {
  const eng::SpriteInfo* info = sprite.empty() ? nullptr : eng::SpriteLibrary::shared().info(sprite);
  if (!info || info->pixelWidth <= 0 || info->pixelHeight <= 0) return {};
  const eng::Vec2 natural = info->size();
  const float k = std::min({1.f, box.x / natural.x, box.y / natural.y});
  return natural * k;
}

namespace {

void placeShadow(eng::Object& loose) {
  eng::Object* shadow = loose.child(0);
  const auto* sr = loose.get<eng::SpriteRenderer>();
  auto* s = shadow ? shadow->get<eng::SpriteRenderer>() : nullptr;
  if (!s || !sr) return;
  // Flat on the ground under the thing however it is turned: the shadow turns back, and sits
  // under the lowest point of the turned picture.
  const float turn = loose.transform().rotation(), a = turn * eng::kDegToRad;
  const eng::Vec2 size = sr->drawSize();
  const float wide = std::abs(size.x * std::cos(a)) + std::abs(size.y * std::sin(a));
  const float low = -(std::abs(size.x * std::sin(a)) + std::abs(size.y * std::cos(a))) * 0.5f + 0.03f;
  s->size = {std::max(wide * 0.85f, 0.5f), 0.22f};
  shadow->transform().setLocalPosition({low * std::sin(-a) * -1.f, low * std::cos(-a), 0});
  shadow->transform().setRotation(0);
}

}  // namespace

void dressLoose(eng::Object& loose, const std::string& sprite) {
  auto* sr = loose.get<eng::SpriteRenderer>();
  if (!sr) return;
  sr->sprite = sprite;
  sr->size = fitted(sprite, kLooseBox);
  if (auto* box = loose.get<eng::BoxCollider2D>())
    box->setSize({std::max(sr->size.x, kTouchSize), std::max(sr->size.y, kTouchSize)});
  placeShadow(loose);
}

eng::Object& makeLoose(eng::Object& parent, int id, const std::string& sprite, eng::Vec2 at, float rotation, bool prop) {
  eng::Object& o = eng::Object::create(prop ? "Prop" : (id >= 0 ? "Part " + std::to_string(id) : "Tool"), &parent);
  // Parts lie a little nearer than the tools: a press where both lie takes the part.
  o.transform().setPosition(eng::Vec3{at, id >= 0 && !prop ? -0.2f : 0.f});
  auto& sr = o.add<eng::SpriteRenderer>(sprite);
  sr.sortingOrder = prop ? kOrderProp : kOrderLoose + (id >= 0 ? 1 : 0);
  if (prop) {
    sr.size = {};  // furniture keeps its drawn size
    return o;
  }
  // A soft shadow underneath, so the thing lies on the floor or the shelf (the first child:
  // it stays behind when the part is lifted).
  eng::Object& shadow = eng::Object::create("Shadow", &o);
  auto& s = shadow.add<eng::SpriteRenderer>("build/shadow");
  s.sortingOrder = kOrderLoose - 1;
  o.add<eng::BoxCollider2D>();
  o.add<Piece>().id = id;
  dressLoose(o, sprite);
  o.transform().setRotation(rotation);
  placeShadow(o);
  return o;
}

}  // namespace Build
