#pragma once
// Small helpers the menu scene builders share: world sprites, user-interface rectangles,
// labels and buttons bound to a component's method through a checked handle.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace eng {
class Text;
}

namespace menus::kit {

/// A camera showing the reference view (13.34 x 7.5 units) over a plain colour.
eng::Object& camera(eng::Color background);
/// A root canvas drawn above the world; higher orders are drawn (and hit) first.
eng::Object& canvas(const std::string& name, int sortingOrder);
/// A world object showing a sprite.
eng::Object& sprite(const std::string& name, const std::string& art, eng::Vec2 at, int order, eng::Object* parent = nullptr);
/// A user-interface rectangle anchored at a point of its parent.
eng::Object& rect(const std::string& name, eng::Object& parent, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position);
/// A user-interface image.
eng::Object& image(const std::string& name, eng::Object& parent, const std::string& art, eng::Vec2 anchor, eng::Vec2 size,
                   eng::Vec2 position);
/// A label filling its parent, or a given rectangle of it.
eng::Text& label(eng::Object& parent, const std::string& text, float fontSize, eng::Color color);
/// Calls `method` on the component when the button on `button` is clicked, while both live.
template <class C> void onClick(eng::Object& button, C& component, void (C::*method)()) {
  eng::Button* b = button.get<eng::Button>();
  if (!b) b = &button.add<eng::Button>();
  b->onClick.subscribe(&component, [ref = eng::Ref<C>(component), method] {
    if (C* c = ref.get()) (c->*method)();
  });
}

}  // namespace menus::kit

namespace menus::kit {
/// An animator with an idle state and a press state that squeezes the object and a release
/// state that lets it spring back, under the given names.
void pressAnimator(eng::Object& o, const std::string& press, const std::string& release);
}  // namespace menus::kit
