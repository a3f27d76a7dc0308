#pragma once
// The list on the wall: a tap on it says the list again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace ShopList {

class Controller;

class ListBoard : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  void onPointerClick(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace ShopList
