#include "games/ShopList/ListNumber.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ShopList {
namespace {

constexpr eng::Color kInk = eng::Color::rgb(0x2E3A46);
/// How far the outline reaches, in canvas units.
constexpr float kOutline = 4.5f;

}  // namespace

eng::Text* ListNumber::label() const {
  const std::size_t n = object().childCount();
  return n ? object().child(n - 1)->get<eng::Text>() : nullptr;
}

eng::Color ListNumber::colour() const {
  const eng::Text* t = label();
  return t ? t->color : eng::Color::white();
}

void ListNumber::Show(int n, eng::Color colour) {
  number_ = n;
  const std::string text = n > 0 ? std::to_string(n) : "";
  for (std::size_t i = 0; i < object().childCount(); ++i)
    if (auto* t = object().child(i)->get<eng::Text>()) t->text = text;
  if (eng::Text* t = label()) t->color = colour;
}

ListNumber& ListNumber::build(eng::Object& parent, eng::Vec2 at, float fontSize) {
  eng::Object& root = eng::Object::create("Number", &parent);
  eng::RectTransform::of(root).place({0.5f, 0.5f}, {fontSize * 1.4f, fontSize * 1.3f}, at);
  constexpr float d = kOutline * 0.7071f;
  const std::array<eng::Vec2, 9> offsets{{{-kOutline, 0}, {kOutline, 0}, {0, -kOutline}, {0, kOutline}, {-d, -d}, {d, -d}, {-d, d}, {d, d}, {0, 0}}};
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const bool top = i + 1 == offsets.size();
    eng::Object& o = eng::Object::create(top ? "Label" : "Outline", &root);
    eng::RectTransform::of(o).place({0.5f, 0.5f}, {fontSize * 1.4f, fontSize * 1.3f}, offsets[i]);
    auto& t = o.add<eng::Text>("");
    t.fontSize = fontSize;
    t.bold = true;
    t.wrap = false;
    t.color = top ? eng::Color::white() : kInk;
  }
  return root.add<ListNumber>();
}

}  // namespace ShopList
