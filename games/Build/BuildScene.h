#pragma once
// The vehicle builder's scene.
#include <vector>

#include "games/Build/VehicleFile.h"

namespace eng {
class Scene;
}

namespace Build {

/// Builds the scene from the shipped vehicles and layouts.
void buildScene(eng::Scene& scene);
/// Builds it from given content (tests give their own); refuses with one line when no vehicle is left.
void buildGame(std::vector<VehicleData> vehicles);

}  // namespace Build
