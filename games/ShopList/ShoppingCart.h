#pragma once
// The cart's drop area and its counts: a trigger over the basket. A dragged bucket (tagged
// "Drag") that enters it lands in the cart's next free place and is counted by its picture; the
// bucket under the finger goes, and its going counts as leaving the area.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"
#include "games/ShopList/Paint.h"

namespace eng {
class Object;
}

namespace ShopList {

class Controller;

class ShoppingCart : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;

  /// The buckets of each paint in the cart.
  std::array<int, kPaints> shopList{};

  /// Zeroes the counts.
  void CleanBasket();
  /// Puts a dragged bucket in the cart: its picture in the next free place, its paint counted,
  /// the landing heard, the bucket under the finger hidden. False (nothing changes) when the
  /// cart is full.
  bool Take(eng::Object& bucket);
  /// True when a world point lies over the drop area.
  bool Holds(eng::Vec2 world) const;
  /// Buckets counted in the cart.
  int total() const;

  void onTriggerEnter(eng::Collider2D& other) override;
  void onTriggerExit(eng::Collider2D& other) override;

 protected:
  void start() override { CleanBasket(); }
};

}  // namespace ShopList
