#pragma once
// Components that want presses implement PointerHandler (alongside Component). The pointer
// dispatcher delivers each event to the topmost hit: user interface before world, then by
// sorting layer, order within the layer, and depth.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Object;

struct PointerEventData {
  int finger = 0;
  Vec2 screenPosition;   ///< pixels, origin bottom left
  Vec2 worldPosition;    ///< through the main camera
  Vec2 screenDelta;      ///< movement since the last event of this finger
  Vec2 pressScreenPosition;
  Ref<Object> pressed;   ///< the object that received the press
  Ref<Object> hovered;   ///< the topmost object under the pointer now
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEventData&) {}
  /// Delivered to the pressed object, even when released elsewhere.
  virtual void onPointerUp(const PointerEventData&) {}
  /// Released over the object that was pressed.
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
  /// The pointer, held, moved onto or off the object.
  virtual void onPointerEnter(const PointerEventData&) {}
  virtual void onPointerExit(const PointerEventData&) {}
  /// False for handlers that only want presses (buttons), so a drag that starts on them goes
  /// to the nearest parent that takes drags (a scroll view).
  virtual bool handlesDrag() const { return true; }
};

}  // namespace eng
