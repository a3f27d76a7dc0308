#pragma once
// An entry of the placing panel: a boat of one model and how many of it are still to place. A
// press takes a new boat out of it, which the finger drags onto the child's sea.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Battleships/ShipModel.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Battleships {

class Controller;

class PanelShip : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  eng::Ref<eng::Text> counter;
  eng::Ref<eng::Image> image;
  ShipModel shipModel;
  int amount = 0;  ///< ships of this model still to place

  /// Shows the model's picture and amount, and keeps both.
  void Set(const ShipModel& s);
  /// One fewer to place.
  void Substract();

  void onPointerDown(const eng::PointerEventData& e) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

 private:
  void Show();
  bool dragging_ = false;
};

}  // namespace Battleships
