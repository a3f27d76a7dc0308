#pragma once
// Graphic: a user-interface element that draws into its RectTransform's rectangle (image, raw
// image, text). Raycast targets take pointer presses and block what lies below them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Painter;
class Renderer;

/// What a graphic needs to draw: the renderer's caches, the painter, and the canvas state.
struct UiDrawContext {
  Renderer& renderer;
  Painter& painter;
  float scale = 1;   ///< screen pixels per canvas unit
  float alpha = 1;   ///< product of the canvas groups above
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  /// Multiplies the colour; buttons set it for their press tint.
  Color tint = Color::white();
  bool raycastTarget = true;

  /// Draws into a screen rectangle (pixels, origin bottom left).
  virtual void draw(UiDrawContext& ctx, Rect screen) = 0;
  /// True when a screen point hits this graphic inside its screen rectangle.
  virtual bool hits(Vec2 screen, Rect screenRect) const { return screenRect.contains(screen); }
  /// The colour drawn: colour times tint times the groups' alpha.
  Color finalColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
  }

 protected:
  void awake() override;
};

}  // namespace eng
