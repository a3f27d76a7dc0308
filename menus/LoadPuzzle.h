#pragma once
// The picture-frame button of the chapter menu that opens the jigsaw gallery, "Puzzle". It
// presses and springs back like the chapter buttons and, once a load is under way (or the
// language panel is open), ignores further taps.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace Puzzle {

class LoadPuzzle : public eng::Component, public eng::PointerHandler {
 public:
  /// Seconds between the tap and the load.
  static constexpr float kLoadDelay = 0.3f;

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;
  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void awake() override;

 private:
  eng::Routine Open();
  void playState(const char* state);
};

}  // namespace Puzzle
