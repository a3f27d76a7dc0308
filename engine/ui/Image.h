#pragma once
// Image: a sprite in a rectangle, tinted, optionally keeping the sprite's proportions, and
// optionally filled only in part (horizontally, vertically or radially), as progress bars and
// timers are.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;                ///< empty: a plain rectangle of the colour
  std::shared_ptr<Texture> texture;  ///< drawn instead of the sprite when set
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  void draw(UiDrawContext& ctx, Rect screen) override;
  /// The rectangle actually covered by the sprite (smaller when keeping its proportions).
  Rect drawnRect(Rect screen) const;
};

}  // namespace eng
