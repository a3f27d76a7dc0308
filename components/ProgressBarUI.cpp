/*
 * Shows the fill through the image on child 3 and remembers the last value itself. Fill prefers
 * what the image holds and falls back on the remembered value when there is no image.
 */
#include "components/ProgressBarUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

eng::Image* ProgressBarUI::filling() const {
  eng::Object* part = object().child(3);
  return part ? part->get<eng::Image>() : nullptr;
}

float ProgressBarUI::Fill() const {
  const eng::Image* image = filling();
  return image ? image->fillAmount : fillAmount_;
}

void ProgressBarUI::ShowFill(float f) {
  // Stored before the image is looked up, so Fill still answers correctly when it is missing.
  fillAmount_ = f;
  if (eng::Image* image = filling()) {
    image->fillAmount = f;
    return;
  }
  if (!warned_) eng::log::error("ProgressBarUI on {}: child 3 has no image to show the fill", object().path());
  warned_ = true;
}

void ProgressBarUI::ShowColours(const CharacterBar& colours) {
  // Child 2 is left out: in a bar from buildProgressBarUI it is the empty fill area, without an
  // image.
  const std::pair<std::size_t, eng::Color> parts[] = {{0, colours.borderBar}, {1, colours.backgroundBar}, {3, colours.progressBar}};
  for (const auto& [i, tint] : parts) {
    eng::Object* part = object().child(i);
    eng::Image* image = part ? part->get<eng::Image>() : nullptr;
    if (!image) {
      eng::log::error("ProgressBarUI on {}: child {} has no image to take its colour", object().path(), i);
      continue;
    }
    image->color = tint;
  }
}
