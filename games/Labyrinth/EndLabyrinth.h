#pragma once
// The finish trigger over the end cell: the ball (the collider tagged "Player") entering it
// solves the maze.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Listeners.h"

namespace Labyrinth {

class Controller;

class EndLabyrinth : public eng::Component, public eng::TriggerListener {
 public:
  static inline eng::Ref<Controller> controller;  ///< reads as none once the maze is deleted

  void onTriggerEnter(eng::Collider2D& other) override;
};

}  // namespace Labyrinth
