#pragma once
// One slot of the row of eight. An arrow let go over any slot goes into the next free one;
// pressing a filled slot picks up the last arrow (to carry it away, or put it back).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Directions/CellType.h"

namespace eng {
class Object;
}

namespace Directions {

class Controller;
class ArrowDrag;

class DirectionSections : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;
  static inline eng::Ref<ArrowDrag> draggingArrow;

  ArrowType type = ArrowType::NoneArrow;  ///< NoneArrow: the slot is empty
  bool isInside = false;                  ///< the finger is over this slot
  eng::Ref<eng::Object> arrow;            ///< the arrow picture shown when filled

  /// Shows the arrow of that type in the slot, or empties it (NoneArrow).
  void Fill(ArrowType type);

  void onPointerEnter(const eng::PointerEventData&) override;
  void onPointerExit(const eng::PointerEventData&) override;
  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void update() override;
};

}  // namespace Directions
