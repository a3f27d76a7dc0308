#pragma once
// SpriteRenderer: draws a sprite (an SVG by name, or a CPU texture) at its object's transform,
// sorted by sorting layer, then order within the layer, then depth (smaller z is nearer).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class Texture;
struct SpriteInfo;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;                 ///< name under assets/art without ".svg"
  std::shared_ptr<Texture> texture;   ///< drawn instead of the sprite when set
  Color color = Color::white();
  bool flipX = false, flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  BlendMode blend = BlendMode::Normal;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Vec2 pivot{0.5f, 0.5f};             ///< 0..1 within the sprite, from the bottom left
  Vec2 size{};                        ///< world units; zero: the sprite's natural size

  /// The drawn size in local units (the natural size unless `size` is set).
  Vec2 drawSize() const;
  /// The quad this renderer draws this frame, in the form every drawable uses.
  SpriteQuad quad() const;
  /// The quad's map from the sprite's centred local space to the world, for the sprite of this
  /// info (null when it draws its texture, or a sprite that is missing).
  Affine quadWorld(const SpriteInfo* info) const;
  /// The world-space axis-aligned bounds of the drawn sprite.
  Rect bounds() const;
  /// True when a world point lies inside the drawn rectangle.
  bool containsWorld(Vec2 world) const;
};

}  // namespace eng
