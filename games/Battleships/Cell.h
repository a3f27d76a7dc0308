#pragma once
// One square of sea on a board. It knows the ship lying on it and whether it has been fired at;
// a shot shows a splash on open water or a flame on a ship.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/Battleships/Ship.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace Battleships {

class Controller;

class Cell : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;

  eng::Ref<eng::RectTransform> rect;
  bool hasShip = false;
  eng::Ref<Ship> ship;
  int x = 0, y = 0;
  bool hit = false;  ///< fired at
  eng::Ref<eng::Image> image;
  eng::Ref<eng::Image> marker;  ///< the splash or the flame, hidden until fired at

  /// Fired at: shows a splash, or a flame when a ship lies here.
  void Hit(bool fired);
};

}  // namespace Battleships
