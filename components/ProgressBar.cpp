#include "components/ProgressBar.h"

#include "engine/core/Log.h"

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
  eng::Vec3 s = mask->transform().localScale();
  s.x = f;
  mask->transform().setLocalScale(s);
}

void ProgressBar::OnSetAmount(float requested) { eng::log::info("ProgressBar SetAmount: {}", requested); }
