#pragma once
// PointerDispatcher: turns the frame's pointer events into PointerHandler calls on the topmost
// hit (user interface before world, then sorting layer, order and depth). The press goes to
// the nearest object from the hit up its parents that has a handler; release goes to the
// pressed object wherever it happens; click only when released over the pressed object and no
// drag began; drags go to the nearest handler that takes drags; enter and exit while held.
// Handlers are registered as they are enabled, so finding one asks no component what it is.
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"

namespace eng {

class Object;

class PointerDispatcher : public Service {
 public:
  explicit PointerDispatcher(Engine& engine);
  ~PointerDispatcher() override;

  /// Pixels the pointer must travel from the press before a drag begins.
  float dragThreshold = 10.f;

  /// Every hit under a screen point, topmost first.
  std::vector<Hit> hitsAt(Vec2 screen) const;
  /// The topmost object under a screen point (null: nothing).
  Object* topmostAt(Vec2 screen) const;
  /// True when the topmost thing under a screen point is user interface.
  bool overUi(Vec2 screen) const;
  /// The object that received this finger's press while it is held.
  Object* pressed(int finger = 0) const;
  /// The world point under a screen point through the main camera.
  static Vec2 screenToWorld(Vec2 screen);

 private:
  struct Finger {
    bool held = false;
    bool dragging = false;
    bool clickable = false;
    Ref<Object> pressed, dragTarget, hovered;
    Vec2 pressPosition, lastPosition;
  };
  void dispatch();
  void handle(const PointerEvent& e);
  Object* handlerObject(Object* o, bool forDrag) const;
  template <class F> void send(const Ref<Object>& target, F&& call);

  Engine& engine_;
  ComponentRegistry& handlers_;  // enabled pointer handlers
  std::array<Finger, Input::kMaxFingers> fingers_{};
};

}  // namespace eng
