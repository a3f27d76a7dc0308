/*
 * Builds the basic objects of the menu scenes and hands each back by reference, so that the caller
 * can add components or change it. The interface helpers stack: an image starts as a rect, and a
 * label fills a parent that must exist first. World sprites are placed by their local position,
 * interface elements through their RectTransform.
 */
#include "menus/SceneKit.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace menus::kit {

eng::Object& camera(eng::Color background) {
  eng::Object& o = eng::Object::create("Main Camera");
  // Ten units away from z 0, the plane where sprite() puts objects without a parent.
  o.transform().setPosition(eng::Vec3{0, 0, -10});
  o.add<eng::Camera>().background = background;
  return o;
}

eng::Object& canvas(const std::string& name, int sortingOrder) {
  eng::Object& o = eng::Object::create(name);
  o.add<eng::Canvas>().sortingOrder = sortingOrder;
  eng::RectTransform::of(o);
  return o;
}

eng::Object& sprite(const std::string& name, const std::string& art, eng::Vec2 at, int order, eng::Object* parent) {
  eng::Object& o = eng::Object::create(name, parent);
  o.transform().setLocalPosition(eng::Vec3{at, 0});
  o.add<eng::SpriteRenderer>(art).sortingOrder = order;
  return o;
}

eng::Object& rect(const std::string& name, eng::Object& parent, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position) {
  eng::Object& o = eng::Object::create(name, &parent);
  eng::RectTransform::of(o).place(anchor, size, position);
  return o;
}

eng::Object& image(const std::string& name, eng::Object& parent, const std::string& art, eng::Vec2 anchor, eng::Vec2 size,
                   eng::Vec2 position) {
  eng::Object& o = rect(name, parent, anchor, size, position);
  o.add<eng::Image>(art).preserveAspect = true;
  return o;
}

eng::Text& label(eng::Object& parent, const std::string& text, float fontSize, eng::Color color) {
  eng::Object& o = eng::Object::create("Label", &parent);
  eng::RectTransform::of(o).stretch();
  auto& t = o.add<eng::Text>(text);
  t.fontSize = fontSize;
  t.color = color;
  t.bold = true;
  return t;
}

// Reads the object's scale once and bakes it into the keys, so set the scale before calling: an
// object at scale 2 is squeezed to 1.76.
void pressAnimator(eng::Object& o, const std::string& press, const std::string& release) {
  auto& animator = o.add<eng::Animator>();
  const eng::Vec3 s = o.transform().localScale();
  // Keys are pairs of seconds and a factor on that scale; x and y get the same timing.
  auto scaled = [&](const std::string& name, std::initializer_list<std::pair<float, float>> keys) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    eng::AnimationCurve cx, cy;
    for (auto [t, k] : keys) {
      cx.addKey(t, s.x * k);
      cy.addKey(t, s.y * k);
    }
    cx.smoothTangents();
    cy.smoothTangents();
    clip->setCurve("", eng::AnimatedProperty::ScaleX, cx);
    clip->setCurve("", eng::AnimatedProperty::ScaleY, cy);
    return clip;
  };
  animator.addState("Idle", scaled("Idle", {{0, 1}}));
  animator.addState(press, scaled(press, {{0, 1}, {0.08f, 0.88f}}));
  // Starts at 0.88, where the press state ends, so that a finished press does not jump; it then
  // overshoots to 1.06 before it settles.
  animator.addState(release, scaled(release, {{0, 0.88f}, {0.1f, 1.06f}, {0.18f, 1}}));
}

}  // namespace menus::kit
