#pragma once
// Board: the lettered and numbered grid. Init lays its cells over the drawn play area, one
// finger target each, and names its columns and rows on the labels along the edges. A press on
// a cell is remembered by the controller; its release asks the controller to judge the tap.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/BattleshipsWorld/Records.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

namespace BattleshipsWorld {

class ControllerWorld;
class Coordinates;

class Board : public eng::Component {
 public:
  eng::Template cellTemplate;  ///< a cell: its picture, a collider and an ActionOnMouse
  eng::Ref<eng::Object> gridTransform;
  eng::Ref<eng::Object> placementTransform;
  eng::Vec2 offsetHorizontal{1, 0}, offsetVertical{0, -1};  ///< canvas units between two labels
  std::string chainHorizontal = "A B C D E F G H I J K L M N O P Q R S T";
  /// Rows are numbered from 1, as the coordinates the child hears.
  std::string chainVertical = "1 2 3 4 5 6 7 8 9 10";
  eng::Ref<Coordinates> coordinatesHorizontal, coordinatesVertical;
  eng::Color coordinatesColor = eng::Color::white();
  eng::Ref<eng::SpriteRenderer> playarea;
  std::vector<std::vector<eng::Ref<eng::Object>>> cells;  ///< [rows][columns]
  eng::Ref<ControllerWorld> controller;
  eng::Vec3 cellSize{};
  Size2 size{0, 0};
  /// The cell pictures: as drawn, and in the column or row being asked for.
  std::string cellSprite = "battleshipsworld/cell";
  std::string cellLitSprite = "battleshipsworld/cell_lit";

  void Init(ControllerWorld& owner, Size2 boardSize);
  eng::Vec3 GetCellPosition(int x, int y) const;
  eng::Vec3 GetCellSize() const { return cellSize; }
  void CellDown(int y, int x);
  void CellUp(int y, int x);
  /// Lights the cells and labels of column x and row y (nothing lit for -1).
  void Light(int x, int y);
  eng::Object* cellAt(int x, int y) const;

  /// Splits a chain of names at its spaces.
  static std::vector<std::string> Split(const std::string& chain);
};

}  // namespace BattleshipsWorld
