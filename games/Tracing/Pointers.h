#pragma once
// A pointer on a letter's stroke. Only the one to be reached next is active: pressing it always
// counts, sliding onto it counts while the finger paints.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Tracing/Glyph.h"

namespace Tracing {

class Controller;

class Pointers : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  PointerType pointerType = PointerType::ContinuePointer;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerEnter(const eng::PointerEventData&) override;
};

}  // namespace Tracing
