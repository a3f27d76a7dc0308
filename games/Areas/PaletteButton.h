#pragma once
// A paint on the palette: a finger on it chooses its colour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Areas {

class Controller;

class PaletteButton : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  /// Its place on the palette: the index of the picture's colour it shows.
  int index = 0;

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Areas
