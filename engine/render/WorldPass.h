#pragma once
// One camera's drawing of the world: gathers sprite renderers, line renderers, masks and every
// Drawable's quads, sorts them by layer, order and depth, and draws them, clipping the
// renderers that ask for a mask.
#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

class Camera;
class Engine;
class Renderer;
class SpriteMask;

class WorldPass : public DrawSink {
 public:
  WorldPass(Renderer& renderer, Engine& engine, Camera& camera, Painter& painter);
  /// Collects what the camera sees.
  void gather();
  /// Draws what was gathered in sorted order.
  void draw();
  void quad(const SpriteQuad& q) override;

 private:
  struct Item {
    SpriteQuad q;
    std::shared_ptr<Texture> texture;
    std::vector<Vec2> triangles;  // a line's, in world space
    bool line = false;
    MaskInteraction mask = MaskInteraction::None;
    int sequence = 0;
  };
  struct Mask {
    const SpriteMask* mask;
    Affine world;
    Vec2 size;
  };
  Vec2 toScreen(Vec2 world) const;
  bool screenCorners(const Item& item, Vec2 out[4], Vec2& naturalPixels) const;
  void drawItem(const Item& item, Painter& painter);
  void drawMasked(std::size_t begin, std::size_t end, const std::vector<int>& masks, bool inside);
  std::vector<int> masksFor(const Item& item) const;

  Renderer& renderer_;
  Engine& engine_;
  Camera& camera_;
  Painter& painter_;
  Vec2 camPos_, half_;
  float ppu_ = 100;
  std::vector<Item> items_;
  std::vector<Mask> masks_;
  int sequence_ = 0;
};

}  // namespace eng
