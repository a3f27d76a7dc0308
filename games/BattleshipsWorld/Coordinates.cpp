/*
 * Grows a strip of labels out of one object and fades them in one after another. Init fills three
 * lists that share one index per label, StartFades launches a routine per entry, and Fade paints
 * the text and tab at its index. Light may run in the middle of a fade: it changes a tab's red,
 * green and blue and keeps its alpha, while Fade does the reverse, so neither undoes the other.
 */
#include "games/BattleshipsWorld/Coordinates.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ManagerPalette.h"

namespace BattleshipsWorld {

void Coordinates::MakeLabel(eng::Object& o, eng::Vec2 size, float fontSize) {
  eng::RectTransform::of(o).place({0.5f, 0.5f}, size);
  auto& tab = o.add<eng::Image>("battleshipsworld/label_tab");
  tab.raycastTarget = false;
  tab.color = ManagerPalette::TransparentWhite;
  eng::Object& text = eng::Object::create("Text", &o);
  eng::RectTransform::of(text).stretch();
  auto& t = text.add<eng::Text>();
  t.fontSize = fontSize;
  t.bold = true;
  t.wrap = false;
  t.color = ManagerPalette::TransparentWhite;
}

void Coordinates::Init(int size, const std::vector<std::string>& chain, eng::Vec2 offset, eng::Color colour) {
  // A repeat call ignores its arguments, colour included. Building again would hang a second set
  // of holders under this object.
  if (inited) {
    StartFades();
    return;
  }
  col = colour;
  objects.clear();
  textMesh.clear();
  tabs.clear();
  const eng::Vec2 labelSize = eng::RectTransform::of(object()).sizeDelta;
  eng::Text* ownText = nullptr;
  if (eng::Object* t = object().find("Text")) ownText = t->get<eng::Text>();
  const float fontSize = ownText ? ownText->fontSize : 36;
  for (int i = 0; i < size; ++i) {
    // Label 0 is this object itself, so MakeLabel is not called for it here. With an offset of
    // (50, 0), the holder of label 3 stands at (150, 0).
    eng::Object* label = &object();
    if (i > 0) {
      eng::Object& holder = eng::Object::create("Placeholder" + std::to_string(i), &object());
      eng::RectTransform::of(holder).place({0.5f, 0.5f}, labelSize, offset * static_cast<float>(i));
      label = &eng::Object::create("Label", &holder);
      MakeLabel(*label, labelSize, fontSize);
    }
    eng::Object* textObj = label->find("Text");
    eng::Text* text = textObj ? textObj->get<eng::Text>() : nullptr;
    if (text) text->text = i < static_cast<int>(chain.size()) ? chain[static_cast<std::size_t>(i)] : std::string();
    // A missing text or tab is pushed as null, not skipped, so that index i means the same label
    // in all three lists.
    objects.push_back(label);
    textMesh.push_back(text);
    tabs.push_back(label->get<eng::Image>());
  }
  inited = true;
  StartFades();
}

void Coordinates::StartFades() {
  // Running fades stop first, or two routines would paint the same label at different strengths.
  for (eng::RoutineHandle h : fades_) stopRoutine(h);
  fades_.clear();
  if (!object().activeInHierarchy()) return;
  // Label 3 waits 0.6 s and, with its 0.7 s fade, is full at about 1.3 s.
  for (std::size_t i = 0; i < objects.size(); ++i) fades_.push_back(startRoutine(Fade(i, kFadeStep * static_cast<float>(i))));
}

eng::Routine Coordinates::Fade(std::size_t index, float delay) {
  auto paint = [this, index](float k) {
    const eng::Color text = k >= 1 ? col : eng::Color::lerp(ManagerPalette::TransparentWhite, col, k);
    if (eng::Text* t = textMesh[index].get()) t->color = text;
    if (eng::Image* tab = tabs[index].get()) tab->color = eng::Color{tab->color.r, tab->color.g, tab->color.b, k};
  };
  paint(0);
  if (delay > 0) co_await eng::waitSeconds(delay);
  float t = 0;
  while (t < kFadeSeconds) {
    t += eng::time().deltaTime();
    // The clamp makes the last paint exactly 1 even when a long frame overshoots, and paint then
    // uses col itself.
    paint(std::min(t / kFadeSeconds, 1.f));
    if (t < kFadeSeconds) co_await eng::nextFrame();
  }
}

void Coordinates::Light(int index) {
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (eng::Image* tab = tabs[i].get()) {
      const eng::Color c = static_cast<int>(i) == index ? litColor : tabColor;
      tab->color = eng::Color{c.r, c.g, c.b, tab->color.a};
    }
}

void Coordinates::onEnable() {
  if (eng::Object* t = object().find("Text"))
    if (eng::Text* text = t->get<eng::Text>()) text->color = ManagerPalette::TransparentWhite;
}

}  // namespace BattleshipsWorld
