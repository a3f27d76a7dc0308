#pragma once
// A bucket on the shelf. Pressed, a bucket of its paint comes into the finger (the controller's
// `dragging` picture) and follows it; let go over the cart it lands there. A tap (let go where
// it was pressed) says the paint's name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace ShopList {

class Controller;

class DragDropShop : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  bool isDragging = false;
  /// The picture this bucket gives the dragged bucket.
  std::string bucketColor;
  /// The paint of this bucket.
  int paint = 0;

  void onPointerDown(const eng::PointerEventData& data) override;
  void onPointerUp(const eng::PointerEventData& data) override;

 protected:
  void update() override;

 private:
  /// Puts the dragged bucket under the finger.
  void Follow(eng::Vec2 screen);
};

}  // namespace ShopList
