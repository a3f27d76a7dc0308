#pragma once
// The picture behind the grid: a finger that lets go over it ends the trace it drew.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Crossword {

class Controller;

class CrosswordsBackground : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<Controller> cc;  ///< found among the background's parents when it is created

  void onPointerUp(const eng::PointerEventData& e) override;
  bool handlesDrag() const override { return false; }

 protected:
  void awake() override;
};

}  // namespace Crossword
