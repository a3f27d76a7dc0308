#pragma once
// The check button (tagged "End") and the undo button beside the cart. A press tints the
// button and checks the cart or takes its last bucket out; letting go tints it back. After the
// last list they only tint.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace ShopList {

class Controller;

class CheckReturn : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> cc;

  /// The tint while pressed.
  eng::Color pressed{0.7f, 0.7f, 0.7f, 1};

  void onPointerDown(const eng::PointerEventData& data) override;
  void onPointerUp(const eng::PointerEventData& data) override;
  void onPointerClick(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }

 private:
  void Tint(eng::Color colour);
};

}  // namespace ShopList
