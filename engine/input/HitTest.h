#pragma once
// Hit testing for pointer input. Each source of hittable things (the user interface, the
// physics colliders, a simple bounds test in tests) registers a HitTester with the engine's
// HitTestRegistry; the pointer dispatcher asks them all and picks the topmost hit.
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Object;

struct HitQuery {
  Vec2 screen;  ///< pixels, origin bottom left
  Vec2 world;   ///< the same point through the main camera
};

struct Hit {
  Ref<Object> object;
  bool ui = false;       ///< user interface is hit before the world
  int sortingLayer = 0;  ///< higher is on top
  int sortingOrder = 0;  ///< higher is on top within a layer
  float depth = 0;       ///< smaller z is nearer the viewer
  int sequence = 0;      ///< for equal keys, later drawn (higher) is on top
};

/// True when `a` lies on top of `b`.
inline bool hitOnTop(const Hit& a, const Hit& b) {
  if (a.ui != b.ui) return a.ui;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.sequence > b.sequence;
}

class HitTester {
 public:
  virtual ~HitTester() = default;
  /// Adds every hittable thing under the query point.
  virtual void collect(const HitQuery& query, std::vector<Hit>& out) = 0;
};

class HitTestRegistry : public Service {
 public:
  explicit HitTestRegistry(Engine&) {}
  void add(HitTester* tester) { testers_.push_back(tester); }
  void remove(HitTester* tester) { std::erase(testers_, tester); }
  const std::vector<HitTester*>& testers() const { return testers_; }

 private:
  std::vector<HitTester*> testers_;
};

}  // namespace eng
