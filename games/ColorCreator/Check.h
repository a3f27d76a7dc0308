#pragma once
// The check button (tagged "End") and the reset button. The check button looks pressed (grey)
// until the pot holds paint; pressed once a mix has blended, it judges the pot. The reset button
// empties the pot once it holds paint.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace ColorCreator {

class Controller;

class Check : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  eng::Color pressed{0.7f, 0.7f, 0.7f, 1};

  void onPointerDown(const eng::PointerEventData& data) override;
  void onPointerUp(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }

 protected:
  void update() override;

 private:
  bool isCheck() const;
  void Tint(eng::Color c);
  bool held_ = false;
};

}  // namespace ColorCreator
