#pragma once
// The truck's touch area. While a held finger is over it the controller hears of it: once when
// the finger comes on, every frame it stays, once when it leaves or lets go.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Tamagochi {

class Controller;

class DragArea : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  void onPointerEnter(const eng::PointerEventData& e) override;
  void onPointerExit(const eng::PointerEventData& e) override;
  bool handlesDrag() const override { return false; }
  /// True while the finger is held over the area.
  bool fingerInside() const { return inside_; }

 protected:
  void update() override;
  void onDisable() override;

 private:
  void leave();
  bool inside_ = false;
};

}  // namespace Tamagochi
