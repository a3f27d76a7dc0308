#pragma once
// The one arrow that follows the finger while the child carries it from the palette (or from
// the last filled slot) to the row of slots. Let go over a slot, the slot places it; anywhere
// else it is dropped and goes away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/Directions/CellType.h"

namespace eng {
class SpriteRenderer;
}

namespace Directions {

class Controller;

class ArrowDrag : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;

  bool isDragging = false;
  ArrowType type = ArrowType::NoneArrow;
  bool inPanel = false;  ///< the finger is over a slot
  eng::Ref<eng::SpriteRenderer> sprite;

  /// Picks up an arrow of that type under the finger (not while the truck drives, the transition
  /// shows or the game is over).
  void StartDrag(ArrowType type);
  /// Drops the carried arrow, unless the finger is over a slot.
  void EndDrag();
  /// True while the arrow is shown (carried).
  bool shown() const;

  /// Turns an arrow picture (drawn pointing right) to point the arrow's way.
  static void Orient(eng::Object& arrow, eng::SpriteRenderer& picture, ArrowType type);

 protected:
  void awake() override;
  void onDestroy() override;
  void update() override;

 private:
  void FollowFinger();
};

}  // namespace Directions
