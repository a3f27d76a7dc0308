#pragma once
// UiSystem: draws every canvas over the world (canvases by sorting order, then children in
// hierarchy order) and answers pointer hit tests for the user interface with the same walk,
// so what is drawn on top is what is hit first.
//
// It walks no scene. Canvases, graphics, canvas groups, rect masks and rect transforms are
// registered as they are enabled; from them it keeps a small tree of the objects between each
// canvas and its graphics, made again only when one of those registries or the shape of the
// hierarchy changes. Each walk evaluates that tree once, top down: rectangles, group alpha and
// raycast blocking, and the clip of the masks.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/HitTest.h"
#include "engine/render/Renderer.h"

namespace eng {

class Canvas;
class Graphic;
class Object;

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
  /// An object between a canvas and its graphics (the canvas's own object is a root).
  struct Node {
    std::uint32_t parent = UINT32_MAX;  // a node before this one; none for a canvas's object
    Id canvas;                          // a root: the first canvas on the object
    Id rect, group, mask;               // the first of each on the object, if any
  };
  /// Its state in one walk.
  struct NodeState {
    Rect rect;        // canvas units: its own, or the one it passes on when it has none
    Rect screen;      // pixels
    float scale = 1;  // pixels per canvas unit
    bool hasRect = false;
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;          // what clips its graphics
    std::optional<Rect> clipChildren;  // what clips its children's
  };
  struct Entry {
    Graphic* graphic;
    std::uint32_t node;
  };
  /// The graphics one enabled canvas draws: entries_[begin, end).
  struct CanvasRange {
    Canvas* canvas;
    std::uint32_t begin, end;
  };
  void rebuild();
  bool stale() const;
  void evaluate();
  /// The walk, for any function (the frame's own visits go through no std::function).
  template <class Visit> void visitAll(Visit&& visit);

  Engine& engine_;
  ComponentRegistry& canvases_;
  ComponentRegistry& graphics_;
  ComponentRegistry& groups_;
  ComponentRegistry& masks_;
  ComponentRegistry& rects_;
  std::uint64_t builtFor_[6] = {};
  bool built_ = false;
  std::vector<Node> nodes_;
  std::vector<Entry> entries_;
  std::vector<CanvasRange> ranges_, sorted_;
  std::vector<NodeState> states_;
};

}  // namespace eng
