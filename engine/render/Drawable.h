#pragma once
// Anything that draws sprite quads without being a plain sprite renderer (particle emitters,
// skeletal rigs) implements Drawable next to Component; the renderer asks every active one
// for its quads each time it draws and sorts them with the sprites.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

enum class BlendMode { Normal, Additive };

struct SpriteQuad {
  std::string sprite;   ///< sprite name: path under assets/art without ".svg" ("labyrinth/ball")
  Affine world;         ///< maps the sprite's local space (world units, pivot at the origin) to the world
  Color tint = Color::white();
  BlendMode blend = BlendMode::Normal;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;      ///< smaller z is nearer the viewer
  bool flipX = false, flipY = false;
};

class DrawSink {
 public:
  virtual ~DrawSink() = default;
  virtual void quad(const SpriteQuad& q) = 0;
};

class Drawable {
 public:
  virtual ~Drawable() = default;
  /// Hands this frame's quads to the renderer.
  virtual void collectDraws(DrawSink& sink) = 0;
};

}  // namespace eng
