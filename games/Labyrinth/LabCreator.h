#pragma once
// The maze editor's grid maker: on its first frame it lays out columns × rows wall cells
// under parentLimit and hands them to the controller as its editing grid.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Labyrinth {

class Controller;

/// Steps between neighbouring cells (x, y) and the cell scale (z, w).
struct QuadSize {
  float x = 0, y = 0, z = 0, w = 0;
};

class LabCreator : public eng::Component {
 public:
  static inline eng::Ref<Controller> controller;  ///< reads as none once the maze is deleted

  int columns = 11, rows = 7;
  eng::Vec2 limitSize{10, 6};
  eng::Vec2 spriteSize{1, 1};
  eng::Ref<eng::Object> parentLimit;
  eng::Template wallTemplate;
  bool isEditing = true;
  QuadSize quadSize;

  /// Creates the grid of cells and lets the controller shape them.
  void CreateLab();

 protected:
  void start() override;
};

}  // namespace Labyrinth
