#pragma once
// Something lying in the workshop while the parts are collected. A part (id >= 0) flies into
// the car icon when it is pressed; its box collider goes off at once, so it is taken only
// once. A tool that is no part (id < 0) only wobbles where it lies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Build {

class Controller;

class Piece : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  /// The part of the vehicle; negative for a loose thing that is no part.
  int id = -1;

  void onPointerDown(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }

 private:
  eng::Routine Wobble();
  bool wobbling_ = false;
};

}  // namespace Build
