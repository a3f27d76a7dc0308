#include "components/ProgressBarUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace {

constexpr std::size_t kBorder = 0, kBackground = 1, kFilling = 3;

}  // namespace

eng::Image* ProgressBarUI::piece(std::size_t child, const char* what) const {
  eng::Object* o = object().child(child);
  eng::Image* image = o ? o->get<eng::Image>() : nullptr;
  if (!image)
    eng::log::error("ProgressBarUI on {}: child {} ({}) carries no image", object().path(), child, what);
  return image;
}

void ProgressBarUI::awake() {
  if (!contentMask) contentMask = piece(kFilling, "the filling");
  ShowColours(colours());
}

float ProgressBarUI::Fill() const {
  const eng::Image* mask = contentMask.get();
  return mask ? mask->fillAmount : 0.f;
}

void ProgressBarUI::ShowFill(float f) {
  eng::Image* mask = contentMask.get();
  if (!mask) {
    eng::log::error("ProgressBarUI on {}: no content mask to show the fill {}", object().path(), f);
    return;
  }
  mask->type = eng::ImageType::Filled;  // a plain or sliced image would show no fill at all
  mask->fillAmount = f;
}

void ProgressBarUI::ShowColours(const CharacterBar& c) {
  if (eng::Image* i = piece(kBorder, "the border")) i->color = c.borderBar;
  if (eng::Image* i = piece(kBackground, "the background")) i->color = c.backgroundBar;
  if (eng::Image* i = piece(kFilling, "the filling")) i->color = c.progressBar;
}
