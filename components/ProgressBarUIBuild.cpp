/*
 * Assembles the bar piece by piece under one new object. The order of the pieces matters, because
 * ProgressBarUI finds them by child index.
 */
#include "components/ProgressBarUIBuild.h"

#include "components/ProgressBarUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ProgressBarUI& buildProgressBarUI(eng::Object& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                                  eng::Vec2 position) {
  eng::Object& bar = eng::Object::create(name, &parent);
  eng::RectTransform::of(bar).place(anchor, size, position);
  // A bar 40 units high gets a margin of 8 on its inner pieces.
  const float inset = size.y * 0.2f;
  auto piece = [&](const char* pieceName, const char* sprite, float margin) -> eng::Object& {
    eng::Object& o = eng::Object::create(pieceName, &bar);
    eng::RectTransform::of(o).stretch(margin);
    if (sprite) o.add<eng::Image>(sprite).raycastTarget = false;
    return o;
  };
  piece("Border", "ui/bar_border", 0);
  piece("Background", "ui/bar_background", inset);
  // Without a sprite it gets no image, but it takes index 2 and so puts the filling at 3.
  piece("Fill Area", nullptr, inset);
  // The image is there to dereference because a sprite name was passed.
  eng::Image& filling = *piece("Filling", "ui/bar_filling", inset).get<eng::Image>();
  filling.type = eng::ImageType::Filled;
  filling.fillMethod = eng::FillMethod::Horizontal;
  filling.fillOrigin = 0;
  return bar.add<ProgressBarUI>();  // after its pieces: it finds the filling when it wakes
}
