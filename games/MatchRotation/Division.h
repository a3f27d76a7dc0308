#pragma once
// A piece of the picture: a press on it turns it a quarter turn (the controller decides).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace MatchRotation {

class Controller;

class Division : public eng::Component, public eng::PointerHandler {
 public:
  /// The game the pieces belong to: a checked handle, none once the controller is deleted.
  static inline eng::Ref<Controller> controller;
  /// The piece's number: col + row × cols, row 0 at the top.
  int index = 0;
  eng::Ref<Controller> parent;

  void setRefs(Controller& owner, int pieceIndex);
  /// A finger comes down on the piece: it turns at once, as a child expects.
  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace MatchRotation
