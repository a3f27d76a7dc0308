/*
 * Shows a number as one tinted digit picture. build makes a root sized from the height with a
 * stretched image inside, and Show later switches, swaps and recolours that image. number() keeps
 * the value asked for even where the picture stops at 9.
 */
#include "games/ShopList/ListNumber.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ShopList {

eng::Color ListNumber::colour() const {
  const eng::Image* i = digit.get();
  return i ? i->color : eng::Color::white();
}

std::string ListNumber::picture() const {
  const eng::Image* i = digit.get();
  return i && i->object().activeSelf() ? i->sprite : std::string();
}

void ListNumber::Show(int n, eng::Color colour) {
  if (n > 9) eng::log::error("Paint shop: a list's number {} has no single digit to show; 9 is shown", n);
  number_ = n;
  eng::Image* i = digit.get();
  if (!i) return;
  i->object().setActive(n > 0);
  // At 0 the old sprite name stays on the hidden image, so picture() tests activeSelf before
  // reporting it.
  if (n > 0) i->sprite = std::string(kDigits) + std::to_string(std::min(n, 9));
  i->color = colour;
}

ListNumber& ListNumber::build(eng::Object& parent, eng::Vec2 at, float height) {
  eng::Object& root = eng::Object::create("Number", &parent);
  // The width keeps a 100 to 130 proportion: a height of 92 gives about 70.8.
  eng::RectTransform::of(root).place({0.5f, 0.5f}, {height * 100 / 130, height}, at);
  eng::Object& d = eng::Object::create("Digit", &root);
  eng::RectTransform::of(d).stretch();
  auto& image = d.add<eng::Image>("");
  image.raycastTarget = false;
  ListNumber& n = root.add<ListNumber>();
  n.digit = image;
  return n;
}

}  // namespace ShopList
