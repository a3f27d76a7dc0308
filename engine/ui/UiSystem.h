#pragma once
// UiSystem: draws every canvas over the world (canvases by sorting order, then children in
// hierarchy order) and answers pointer hit tests for the user interface with the same walk,
// so what is drawn on top is what is hit first.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/render/Renderer.h"

namespace eng {

class Canvas;
class Graphic;

struct UiVisit {
  Graphic& graphic;
  Rect screen;         ///< its rectangle in pixels
  const Rect* clip;    ///< null: unclipped
  float alpha;
  bool blocksRaycasts;
  int canvasOrder;
  float scale;
};

class UiSystem : public Service, public OverlayPass, public HitTester {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  void drawOverlay(Painter& painter) override;
  void collect(const HitQuery& query, std::vector<Hit>& out) override;
  /// Visits every active, enabled graphic in drawing order.
  void walk(const std::function<void(const UiVisit&)>& visit);

 private:
  Engine& engine_;
};

}  // namespace eng
