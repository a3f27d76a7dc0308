#pragma once
// A slot of the word beside the grid: a tap on it says its picture's name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Crossword {

class Controller;

class WordSlot : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  int index = 0;  ///< the slot's place in the word, from 0

  void onPointerClick(const eng::PointerEventData& e) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Crossword
