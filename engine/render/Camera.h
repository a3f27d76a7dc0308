#pragma once
// Camera: an orthographic view of the world. Its position is the centre of the view and its
// orthographic size is half the view's height in world units. One camera per scene is the
// main one (screen <-> world conversions of the pointer go through it); another can draw
// into a RenderTexture shown by a UI raw image.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RenderTexture;

class Camera : public Component {
 public:
  float orthographicSize = 3.75f;
  Color background = Color::rgb(0x000000);
  bool clear = true;                    ///< fill the view with the background first
  bool isMain = true;                   ///< the scene's main camera
  std::uint32_t cullingMask = ~0u;      ///< object layers (bit per layer) this camera draws
  int drawOrder = 0;                    ///< cameras onto the screen draw from low to high
  std::shared_ptr<RenderTexture> target;  ///< draw here instead of the screen

  /// The first active main camera drawing to the screen, newest scene first; or null.
  static Camera* main();
  /// Pixels of the view (the target's or the screen's).
  Vec2 viewPixels() const;
  /// Pixels per world unit in the view.
  float pixelsPerUnit() const;
  /// A screen point (pixels, origin bottom left) to the world.
  Vec2 screenToWorld(Vec2 screen) const;
  /// A world point to the screen (pixels, origin bottom left).
  Vec2 worldToScreen(Vec2 world) const;
  /// The world rectangle the camera sees.
  Rect worldView() const;
};

}  // namespace eng
