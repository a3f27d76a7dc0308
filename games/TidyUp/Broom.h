#pragma once
// The broom: shown once every toy is put away. Held, it follows the finger with its swishing
// sound, and its bristles sweep up the dust they pass over; let go, it goes back against the wall.
#include "core/seams/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace TidyUp {

class Controller;

class Broom : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  SoundClip audioBroom;

  void onPointerDown(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;
};

}  // namespace TidyUp
