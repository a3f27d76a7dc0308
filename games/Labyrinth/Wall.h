#pragma once
// One maze cell in the scene. Its WallCell state (wall or floor, side flags, shape) is shown
// by the cell's sprite renderer and rotation, and a wall cell's polygon collider takes the
// outline of its shape. In editing mode a tap switches the cell between wall and floor.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "games/Labyrinth/WallCell.h"

namespace eng {
class SpriteRenderer;
class PolygonCollider2D;
}  // namespace eng

namespace Labyrinth {

class Controller;

class Wall : public eng::Component, public eng::PointerHandler, public WallCell {
 public:
  /// The six wall shapes, as sprite names under assets/art.
  std::string wall = "labyrinth/wall", endWall = "labyrinth/endWall", corner = "labyrinth/corner",
              threeWalls = "labyrinth/threeWalls", fullWall = "labyrinth/fullWall", island = "labyrinth/island";
  eng::Ref<eng::SpriteRenderer> sr;

  static inline eng::Ref<Controller> controller;  ///< reads as none once the maze is deleted
  static inline bool isEditing = false;

  /// Picks the shape from the side flags and shows it on the renderer with its rotation.
  void CheckSprite();
  /// Inverts the named side flag; a wall cell re-picks its shape and its collider the outline.
  void UpdateCell(WallChenage type);
  /// The sprite name of a shape.
  const std::string& spriteFor(WallSprite s) const;
  /// Gives the cell's collider the outline of its shape (a fresh solid collider when it has none).
  void RebuildCollider();

  void onPointerDown(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void awake() override;
};

}  // namespace Labyrinth
