#pragma once
// A part on the parts bar. While the vehicle is built, a press on it starts the drag: the
// dragging part takes its picture and follows the finger, and the bar leaves its slot empty
// until the part is let go.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Build {

class DraggingPiece;

class TopElements : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<DraggingPiece> draggingPiece;

  /// The part (its child index on the bar).
  int id = -1;
  /// A wheel fits any wheel place of its vehicle.
  bool isWheel = false;

  void onPointerDown(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Build
