#pragma once
// One camera's drawing of the world: takes what the camera sees from the WorldRegistry (sorted
// by layer, order and depth) and records it with the painter, a masked run of neighbours as one
// composed group (see DrawPlayer).
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/WorldRegistry.h"

namespace eng {

class Camera;
class Engine;
class Renderer;
class SpriteMask;

class WorldPass {
 public:
  /// Draws into `view`'s storage (kept by the caller from frame to frame).
  WorldPass(Renderer& renderer, Engine& engine, Camera& camera, Painter& painter, WorldView& view);
  /// Collects what the camera sees.
  void gather();
  /// Draws what was gathered in sorted order.
  void draw();

 private:
  using Item = WorldItem;
  Vec2 toScreen(Vec2 world) const;
  bool screenCorners(const Item& item, Vec2 out[4], Vec2& naturalPixels) const;
  void drawItem(const Item& item);
  void drawMaskShape(const WorldMask& mask);
  /// Draws a turned sprite from a rasterisation turned once; false when there is none yet.
  bool drawTurned(const Item& item, const Vec2 corners[4]);
  void drawMasked(std::size_t begin, std::size_t end, bool inside);
  /// True when the same masks act on both items.
  bool sameMasks(const Item& a, const Item& b) const;
  bool anyMask(const Item& item) const;

  Renderer& renderer_;
  Engine& engine_;
  Camera& camera_;
  Painter& painter_;
  Vec2 camPos_, half_;
  float ppu_ = 100;
  WorldView& view_;
  std::vector<Item>& items_;
  std::vector<WorldMask>& masks_;
  std::vector<Vec2>& screenPoints_;  // a line's triangles on screen, kept by the renderer
};

}  // namespace eng
