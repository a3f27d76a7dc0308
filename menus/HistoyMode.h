#pragma once
// The story button of the sub-menu: replays the chapter's story from its first scene, with
// every transition screen.
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

class HistoyMode : public eng::Component, public eng::PointerHandler {
 public:
  static constexpr float kLoadDelay = 0.2f;
  eng::Routine LoadStoryMode();

  void onPointerDown(const eng::PointerEventData&) override;
  void onPointerUp(const eng::PointerEventData&) override;
  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};
