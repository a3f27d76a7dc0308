#pragma once
// A boat on a board: where its first cell is, which way it lies, how often it has been hit. The
// child's placed boats can be dragged to another place while ships are being placed, and a tap
// turns one round; Keld's boats stay hidden until a shot finds them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

#include <string>

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace Battleships {

class Controller;

class Ship : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  eng::Ref<eng::Image> image;
  eng::Ref<eng::RectTransform> rect;
  bool horizontal = true;
  int x = 0, y = 0;  ///< first cell
  int size = 1;
  int hits = 0;
  bool placed = false;  ///< placed by the child, and movable
  bool enemy = false;   ///< one of Keld's

  void Set(eng::RectTransform& r, int cellX, int cellY, int length);
  /// The picture.
  void Set(const std::string& sprite);
  void SetPosition(int cellX, int cellY);
  /// A shot found this boat; true when that sank it.
  bool Hit(bool enemyShip);
  bool Sunk() const { return hits >= size; }

  void onPointerDown(const eng::PointerEventData& e) override;
  void onDrag(const eng::PointerEventData& e) override;
  void onPointerUp(const eng::PointerEventData& e) override;

 private:
  bool moving_ = false;
};

}  // namespace Battleships
