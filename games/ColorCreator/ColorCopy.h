#pragma once
// The cup of paint on the finger. When it reaches the pot it pours: the pouring animation of
// its colour plays over the pot, and the pot takes the paint (a first paint fills it, a second
// blends into it). A cup pours once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace ColorCreator {

class Controller;

class ColorCopy : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  int colorId = 0;
  /// True once the cup has poured its paint.
  bool poured = false;

  void onTriggerEnter(eng::Collider2D& other) override;
};

}  // namespace ColorCreator
