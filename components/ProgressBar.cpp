/*
 * Keeps the fill in the mask's own horizontal scale, with no second copy: ShowFill writes it and
 * Fill reads it back, so without a mask the bar reads 0 whatever was asked for.
 */
#include "components/ProgressBar.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

float ProgressBar::Fill() const {
  const eng::Object* mask = contentMask.get();
  return mask ? mask->transform().localScale().x : 0.f;
}

void ProgressBar::ShowFill(float f) {
  eng::Object* mask = contentMask.get();
  if (!mask) {
    eng::log::error("ProgressBar on {}: no content mask to show the fill {}", object().path(), f);
    return;
  }
  // Only x is replaced, so the mask keeps its other two scales.
  eng::Vec3 s = mask->transform().localScale();
  s.x = f;
  mask->transform().setLocalScale(s);
}

void ProgressBar::OnSetAmount(float requested) { eng::log::info("ProgressBar SetAmount: {}", requested); }

void ProgressBar::ShowColours(const CharacterBar& colours) {
  // Listed in child order, since i picks both the tint and the child.
  const eng::Color tints[] = {colours.borderBar, colours.backgroundBar, colours.progressBar};
  for (std::size_t i = 0; i < 3; ++i) {
    eng::Object* part = object().child(i);
    eng::SpriteRenderer* sr = part ? part->get<eng::SpriteRenderer>() : nullptr;
    if (!sr) {
      eng::log::error("ProgressBar on {}: child {} has no sprite renderer to take its colour", object().path(), i);
      continue;
    }
    sr->color = tints[i];
  }
}
