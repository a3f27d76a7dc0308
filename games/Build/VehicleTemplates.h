#pragma once
// The object templates a vehicle is built from in the scene: its parts bar, its frame with the
// places and the finished body, and each layout of its parts in the workshop.
#include "engine/core/Template.h"
#include "games/Build/VehicleFile.h"

namespace Build {

/// The parts bar's parts, child i part i, each fitted into a slot of the bar.
eng::Template barTemplate(const VehicleData& v);
/// The frame at the frame's middle: the places (Puzzle) as children 0 to n - 1, in part order,
/// then the finished body, hidden.
eng::Template frameTemplate(const VehicleData& v);
/// One layout of the vehicle's parts, the tools among them and the furniture they lie on.
eng::Template layoutTemplate(const VehicleData& v, const LayoutData& layout);
/// The parts in a row along the floor: the layout of a vehicle the layouts file gives none.
LayoutData rowLayout(const VehicleData& v);

}  // namespace Build
